/*
 * A click is put together from several callbacks: OnMouseDown notes the press, OnMouseOver
 * confirms the pointer is on the sprite, Update times the press, and OnMouseUp decides. The three
 * tints are computed once in Start, so a later change of the sprite's colour is overwritten by the
 * next tint.
 */
#include "src/presentation/ClickListener.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

// The white full-screen fade of a scene change covers the screen while it shows at all.
bool WhiteFadeVisible() {
    engine::Image* white = GameManager::whiteBackground.get();
    return white && white->node().activeInHierarchy() && white->color.a > 0;
}

}  // namespace

void ClickListener::ClickWithSound(const engine::UiEvent<>& event) {
    if (GameManager::IsPointerOverUiObject()) return;
    if (auto* s = SoundsController::Instance()) s->PlayOnce("GeneralClick");
    event.Invoke();
}

engine::Color32 ClickListener::Multiply(engine::Color32 a, engine::Color32 b) {
    // Two channels of 128 give 64.25, cut to 64; a multiplier of 255 leaves the channel as it is.
    auto ch = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x / 255.0f * (y / 255.0f) * 255.0f); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

void ClickListener::Start() {
    if (!sr) sr = node().GetComponent<engine::SpriteRenderer>();
    // Read before the two products below, which build on it; without a sprite initColor keeps its
    // field value.
    if (engine::SpriteRenderer* s = sr.get()) initColor = s->color.To32();
    clickedColor = Multiply(initColor, clickedColorMultiplyer);
    mouseOverColor = Multiply(initColor, mouseOverColorMultiplyer);
}

void ClickListener::Tint(engine::Color32 c) {
    if (engine::SpriteRenderer* s = sr.get()) s->color = engine::Color::From32(c);
}

void ClickListener::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        longTouch = false;
        timeSinceTouch = 0;
    }
    if (engine::Input::GetMouseButton(0)) {
        timeSinceTouch += engine::Time::deltaTime();
        // Counts any press, on this sprite or not, and the frame of the press already adds its
        // time. The flag lasts until the next press, so it can still be read at release.
        if (timeSinceTouch > longTouchTime) longTouch = true;
    }
}

void ClickListener::OnMouseDown() { mouseDownReceived = true; }

void ClickListener::OnMouseOver() {
    // Returning here leaves the tint and mouseIsOver as they were.
    if (WhiteFadeVisible()) return;
    Tint(mouseOverColor);
    if (mouseDownReceived) {
        Tint(clickedColor);
        mouseIsOver = true;
    }
}

void ClickListener::OnMouseExit() {
    Tint(initColor);
    // mouseDownReceived stays set, so sliding off and back on during one press arms the click
    // again.
    mouseIsOver = false;
}

void ClickListener::OnMouseUp() {
    Tint(initColor);
    if (mouseIsOver && !longTouch) ProcessClick();
    mouseDownReceived = false;
}

}  // namespace hairsalon
