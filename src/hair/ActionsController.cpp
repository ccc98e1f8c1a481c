#include "src/hair/ActionsController.h"

#include "src/hair/HairBehaviourController.h"
#include "src/hair/PaletteSlider.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

void ActionsController::SetNoAction() {
    if (auto* h = hairBehaviourController.get()) h->actionIndex = -1;
}

// The tool bars mark their tool once they exist; each remembers its last action.
void ActionsController::SetStandardAction(int index) {
    SetAction(index);
    standardActionIndex = index;
}

void ActionsController::SetTextureAction(int index) {
    SetAction(index);
    textureActionIndex = index;
}

void ActionsController::SetShampooAction(int index) {
    SetAction(index);
    shampooActionIndex = index;
}

void ActionsController::SetAction(int index) {
    if (auto* shower = showerHeadAnimator.get()) shower->PerformTween(index == static_cast<int>(Action::wash) ? 1 : 0);
    if (auto* palette = paletteSlider.get()) {
        if (index == static_cast<int>(Action::color))
            palette->SlidePalette();
        else
            palette->SlidePaletteOut(true);
    }
    if (auto* h = hairBehaviourController.get()) h->actionIndex = index;
}

}  // namespace hairsalon
