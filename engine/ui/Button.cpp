/*
 * Sends pointer clicks and direct Click() calls through one interactability check before any
 * listener runs.
 */
#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(node()); }

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
