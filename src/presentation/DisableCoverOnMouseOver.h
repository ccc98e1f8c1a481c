#pragma once
// DisableCoverOnMouseOver: every frame, the pointer off this node's collider raises
// onMouseExitEvent; on it with the pointer held, onMouseOverEvent and then the click
// of buttonToInvoke (when set).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Camera;
class Collider2D;
}  // namespace engine

namespace hairsalon {

class DisableCoverOnMouseOver : public engine::Component {
public:
    engine::UiEvent<> onMouseOverEvent, onMouseExitEvent;
    engine::Ref<engine::Button> buttonToInvoke;
    engine::Ref<engine::Camera> raycastCamera;  // the main camera when empty

    void Update() override;

private:
    std::array<engine::Collider2D*, 64> results_{};
};

}  // namespace hairsalon
