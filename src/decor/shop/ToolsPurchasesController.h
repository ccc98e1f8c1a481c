#pragma once
// ToolsPurchasesController: the salon's coin-priced tools. Bought tools and free ones lose
// their price lock when the salon starts; a locked tool's button opens the buy panel with the
// tool's picture and price, whose buy button buys it.
#include <vector>

#include "engine/core/Ref.h"
#include "src/decor/shop/PurchasesController.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hairsalon {

class Tool;
class TweenAnimator;

class ToolsPurchasesController : public PurchasesController {
public:
    std::vector<engine::Ref<Tool>> tools;
    engine::Ref<engine::Image> panelItemImage;
    engine::Ref<engine::Text> panelPriceText;
    engine::Ref<engine::Button> buyToolButton;
    engine::Ref<TweenAnimator> toolPurchasePanel;        // 1 opens, 0 closes
    engine::Ref<TweenAnimator> correctPurchaseAnimator;  // 1 plays the success feedback

    // In the salon: every bought tool and every tool of price 0 is open (no event is called).
    void Start() override;
    // Opens the panel for a tool: its picture at native size, its price, the buy button buying it.
    void ShowBuyPanel(Purchasable* item);
    void CloseBuyPanel();
    // The coin purchase; while the tutorial runs it completes step 4 and opens the tool whatever
    // the purchase did, otherwise the tool opens once it is recorded as bought.
    void Buy(Purchasable* item) override;

    // The tool's lock goes, its purchase events run and the success feedback plays.
    void Unlock(Tool& tool);
};

}  // namespace hairsalon
