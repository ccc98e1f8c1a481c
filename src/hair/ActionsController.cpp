/*
 * Turns a tool button's index into the styling controller's current action and the matching scene
 * state. The three bar setters share SetAction, then mark the tool and remember the index for
 * their own bar only. ApplyAction is static and skips null parts, so it can run without an
 * ActionsController.
 */
#include "src/hair/ActionsController.h"

#include "src/hair/HairBehaviourController.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/ToolsIndicationManager.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

// Clears only the action; the shower head, palette, bar marks and remembered indexes stay.
void ActionsController::SetNoAction() {
    if (auto* h = hairBehaviourController.get()) h->actionIndex = -1;
}

// The bar marks the tool; each bar remembers its last action.
void ActionsController::SetStandardAction(int index) {
    SetAction(index);
    if (auto* bars = toolsIndicationManager.get()) bars->SelectStandardTool(index);
    standardActionIndex = index;
}

void ActionsController::SetTextureAction(int index) {
    SetAction(index);
    if (auto* bars = toolsIndicationManager.get()) bars->SelectTextureTool(index);
    textureActionIndex = index;
}

void ActionsController::SetShampooAction(int index) {
    SetAction(index);
    if (auto* bars = toolsIndicationManager.get()) bars->SelectShampooTool(index);
    shampooActionIndex = index;
}

void ActionsController::SetAction(int index) {
    ApplyAction(index, showerHeadAnimator.get(), paletteSlider.get(), hairBehaviourController.get());
}

void ActionsController::ApplyAction(int index, TweenAnimator* showerHead, PaletteSlider* palette,
                                    HairBehaviourController* controller) {
    // Index 3 plays entry 1 and any other plays entry 0: shampoo 30 hides the shower head, slides
    // the palette out and becomes the action.
    if (showerHead) showerHead->PerformTween(index == static_cast<int>(Action::wash) ? 1 : 0);
    if (palette) {
        if (index == static_cast<int>(Action::color))
            palette->SlidePalette();
        else
            palette->SlidePaletteOut(true);
    }
    if (controller) controller->actionIndex = index;
}

}  // namespace hairsalon
