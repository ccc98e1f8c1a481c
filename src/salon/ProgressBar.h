#pragma once
// ProgressBar: the first loading screen's bar: a fill image and a percentage label.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hairsalon {

class ProgressBar : public engine::Component {
public:
    // 0..1
    float m_value = 0;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> label;
    // Called once, the frame after the bar reached 1.
    std::function<void()> onDone;
    std::function<void(float)> onChange;
    bool m_isDone = false;

    void SetValue(float value);
    float Value() const { return m_value; }
    void Update() override;
};

}  // namespace hairsalon
