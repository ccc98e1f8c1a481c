#pragma once
// ToolsIndicationManager: the three tool bars (0 standard, 1 texture, 2 shampoo). It
// switches bars, marks the chosen tool, plays its pick-up sound, sets the touch pick
// radius to the tool's and hands the tool's action to the styling controller.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace hairsalon {

class ActionsController;
class HairBehaviourController;
class HairTool;
class PaletteSlider;
class TweenAnimator;

class ToolsIndicationManager : public engine::Component {
public:
    using NodeList = std::vector<engine::Ref<engine::Node>>;
    static constexpr int BAR_COUNT = 3;

    // By action number; a missing tool is null.
    std::vector<engine::Ref<HairTool>> tools;
    NodeList toolbars, activeCategoryToggles, glass;
    NodeList standardToolsIndicators, textureToolsIndicators, shampooToolsIndicators;
    NodeList standardToolsSelectionMarkers, textureToolsSelectionMarkers, shampooToolsSelectionMarkers;
    engine::Ref<TweenAnimator> showerHeadAnimator;
    engine::Ref<HairBehaviourController> hairBehaviourController;
    engine::Ref<ActionsController> actionsController;
    engine::Ref<PaletteSlider> paletteSlider;

    // Shows bar `index` (its tab and glass) and, unless a tutorial runs, selects its last tool.
    void EnableCategory(int index);
    void SelectStandardTool(int index);
    void SelectTextureTool(int index);
    void SelectShampooTool(int index);
    // The bar showing now.
    int activeCategory() const { return activeCategory_; }

    void Start() override;

private:
    void SelectTool(const NodeList& indicators, const NodeList& markers, int index);
    HairTool* ToolAt(int index) const;
    int activeCategory_ = 0;
};

}  // namespace hairsalon
