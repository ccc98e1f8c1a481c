/*
 * Each Update tests the pointer and raises the events of the side it is on. They repeat on every
 * frame the state lasts, so listeners and the button's click handlers must bear repeated calls.
 */
#include "src/presentation/DisableCoverOnMouseOver.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "src/presentation/CheckIfMouseOver.h"

namespace hairsalon {

void DisableCoverOnMouseOver::Update() {
    const bool over = CheckIfMouseOver::PointerOver(node(), raycastCamera.get(), {}, results_);
    if (!over) {
        onMouseExitEvent.Invoke();
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    onMouseOverEvent.Invoke();
    if (engine::Button* b = buttonToInvoke.get()) b->onClick.Invoke();
}

}  // namespace hairsalon
