#pragma once
// ClickListener: a tap on a scene sprite with a 2D collider. It tints the sprite
// while the pointer is over it (and while pressed on it), and calls ProcessClick
// when a press that began on it is released still over it, shorter than
// longTouchTime, while no white fade covers the screen. Base of the seat, tile and
// tablet listeners.
#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class SpriteRenderer;
}

namespace hairsalon {

class ClickListener : public engine::Component, public engine::ColliderPointerHandler {
public:
    engine::Color32 mouseOverColorMultiplyer{255, 255, 255, 255};
    engine::Color32 clickedColorMultiplyer{255, 255, 255, 255};
    // Seconds a press may last and still be a tap.
    float longTouchTime = 0.2f;

    // Computed at start from the sprite's colour.
    engine::Color32 initColor{255, 255, 255, 255}, clickedColor{255, 255, 255, 255}, mouseOverColor{255, 255, 255, 255};
    engine::Ref<engine::SpriteRenderer> sr;  // optional
    bool mouseDownReceived = false, mouseIsOver = false, longTouch = false;
    float timeSinceTouch = 0;  // seconds

    // A completed click; subclasses act on it.
    virtual void ProcessClick() {}

    // What the scene sprites' taps share: unless the pointer is over the UI, "GeneralClick" and
    // then `event`.
    static void ClickWithSound(const engine::UiEvent<>& event);

    // Channel by channel as fractions of 255, cut to a whole number.
    static engine::Color32 Multiply(engine::Color32 a, engine::Color32 b);

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseUp() override;

private:
    void Tint(engine::Color32 c);
};

}  // namespace hairsalon
