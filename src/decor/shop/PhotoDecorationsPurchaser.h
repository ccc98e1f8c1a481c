#pragma once
// PhotoDecorationsPurchaser: the photo editor's coin-priced text stickers and filters. Bought
// ones open when the editor starts; pressing a locked one opens the buy panel (a sticker's
// picture, or the filter sample), whose buy button buys it.
#include <vector>

#include "engine/core/Ref.h"
#include "src/decor/shop/PurchasesController.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace hairsalon {

class PhotoDecoration;
class TweenAnimator;

class PhotoDecorationsPurchaser : public PurchasesController {
public:
    static constexpr const char* BUY_POP_UP_APPEAR = "BuyPopUpAppear";
    static constexpr const char* BUY_POP_UP_DISAPPEAR = "BuyPopUpDisappear";

    std::vector<engine::Ref<Purchasable>> textStickers;
    std::vector<engine::Ref<Purchasable>> filters;
    engine::Ref<engine::Text> panelPriceText;
    engine::Ref<engine::Image> panelItemImage;
    engine::Ref<engine::Node> panelFilter;  // shown instead of the picture for a filter
    engine::Ref<engine::Button> buyButton;
    engine::Ref<TweenAnimator> correctPurchaseAnimator;  // 1 plays the success feedback
    engine::Ref<TweenAnimator> purchasePanel;            // 1 opens, 0 closes

    // Every listed item that is bought opens.
    void Start() override;
    void ShowPanel(Purchasable* item);
    void ClosePanel();
    // The coin purchase; a bought item plays the success feedback and opens.
    void Buy(Purchasable* item) override;

    // Its buy button goes and its lock is hidden.
    static void Unlock(PhotoDecoration& item);
};

}  // namespace hairsalon
