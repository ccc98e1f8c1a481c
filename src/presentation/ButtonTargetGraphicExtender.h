#pragma once
// ButtonTargetGraphicExtender: tints several images with a button's press: the
// button's pressed colour on OnPointerDown, its normal colour on OnPointerUp (bound
// to the button's pointer events in the scene).
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace hairsalon {

class ButtonTargetGraphicExtender : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> targetGraphics;
    engine::Ref<engine::Button> button;  // this node's when empty
    engine::Color pressedColor, normalColor;

    void OnPointerDown();
    void OnPointerUp();
    void Start() override;

private:
    void TintAll(engine::Color c);
};

}  // namespace hairsalon
