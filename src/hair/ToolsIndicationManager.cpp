/*
 * Turns every choice of a bar or tool into a call of SelectTool, which updates the marks, sound
 * and pick radius and then applies the action. EnableCategory takes the tool number remembered by
 * the ActionsController for that bar, while the public Select methods pass on the one they are
 * given. Tool numbers are action numbers that run across the bars, not positions within one.
 */
#include "src/hair/ToolsIndicationManager.h"

#include <string>

#include "engine/core/Node.h"
#include "src/hair/ActionsController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairTool.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/Raycaster.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/state/TutorialController.h"

namespace hairsalon {

using Action = ActionsController::Action;

namespace {
void ShowAll(const ToolsIndicationManager::NodeList& list, bool show) {
    for (const auto& ref : list)
        if (engine::Node* n = ref.get()) n->SetActive(show);
}
// An index past the end or an empty reference is skipped, so a list may be shorter than the number
// of bars.
void ShowAt(const ToolsIndicationManager::NodeList& list, int index, bool show) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    if (engine::Node* n = list[static_cast<size_t>(index)].get()) n->SetActive(show);
}
}  // namespace

void ToolsIndicationManager::Start() { EnableCategory(0); }

HairTool* ToolsIndicationManager::ToolAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tools.size()) return nullptr;
    return tools[static_cast<size_t>(index)].get();
}

void ToolsIndicationManager::EnableCategory(int index) {
    if (index < 0 || index >= BAR_COUNT) return;
    activeCategory_ = index;
    // The three lists run in parallel, indexed by bar. Hiding all entries before showing one gives
    // the same result whichever bar was up before.
    for (const NodeList* list : {&activeCategoryToggles, &glass, &toolbars}) {
        ShowAll(*list, false);
        ShowAt(*list, index, true);
    }
    if (TweenAnimator* shower = showerHeadAnimator.get()) shower->PerformTween(0);
    // The bar has changed and the shower head tween has started by now; a tutorial holds back just
    // the selection, so the earlier action and pick radius stay in force.
    if (TutorialController::Instance()) return;
    const ActionsController* a = actionsController.get();
    // Without an ActionsController each bar falls back to a fixed tool number: 0, 6 or 29.
    if (index == 0)
        SelectTool(standardToolsIndicators, standardToolsSelectionMarkers, a ? a->standardActionIndex : 0);
    else if (index == 1)
        SelectTool(textureToolsIndicators, textureToolsSelectionMarkers, a ? a->textureActionIndex : 6);
    else
        SelectTool(shampooToolsIndicators, shampooToolsSelectionMarkers, a ? a->shampooActionIndex : 29);
}

void ToolsIndicationManager::SelectStandardTool(int index) {
    SelectTool(standardToolsIndicators, standardToolsSelectionMarkers, index);
}
void ToolsIndicationManager::SelectTextureTool(int index) {
    SelectTool(textureToolsIndicators, textureToolsSelectionMarkers, index);
}
void ToolsIndicationManager::SelectShampooTool(int index) {
    SelectTool(shampooToolsIndicators, shampooToolsSelectionMarkers, index);
}

// Clears only the marks of the lists passed in; those of the other bars stay until a tool is
// selected there.
void ToolsIndicationManager::SelectTool(const NodeList& indicators, const NodeList& markers, int index) {
    HairTool* tool = ToolAt(index);
    ShowAll(indicators, false);
    ShowAll(markers, false);
    // A missing tool gets no mark or sound and leaves the pick radius as it was, but its action is
    // still applied below.
    if (tool) {
        // The colour tool shows the palette instead of a marker.
        if (index != static_cast<int>(Action::color))
            if (engine::Node* m = tool->selectionMarker.get()) m->SetActive(true);
        if (engine::Node* i = tool->indicator.get()) i->SetActive(true);
        // The node's name chooses the sound, so renaming a tool node changes it: \"Comb\" would
        // ask for \"CombPickup\", while names starting with \"Texture\" share one sound.
        const std::string& name = tool->node().name;
        if (auto* sounds = SoundsController::Instance())
            sounds->PlayOnce(name.rfind("Texture", 0) == 0 ? std::string("TexturerPickup") : name + "Pickup");
        Raycaster::raycastRadius = tool->actionRadius;
    }
    ActionsController::ApplyAction(index, showerHeadAnimator.get(), paletteSlider.get(), hairBehaviourController.get());
}

}  // namespace hairsalon
