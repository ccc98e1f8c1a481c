#pragma once
// Button: calls its onClick listeners when clicked (a press and release on it, see
// EventSystem) while interactable. It does not tint or scale itself: the game animates
// buttons (ButtonAnimator); the colours below are for helpers that tint target graphics.
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component, public PointerClickHandler {
public:
    bool interactable = true;
    // Called in order on every click.
    UiEvent<> onClick;
    void AddListener(std::function<void()> fn) { onClick.AddListener(std::move(fn)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }

    // Colours a tinting helper may read (the usual defaults).
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    // interactable, enabled on an active node, and no CanvasGroup above forbids interaction.
    bool IsInteractable() const;
    // Calls the listeners as a click does (nothing when not interactable).
    void Click();

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
