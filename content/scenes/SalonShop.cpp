/*
 * Builds the salon's coin purchases and wires them to the hairsalon components that carry them
 * out. The buy panel has to be built for a ToolsPurchasesController, which AddToolPrice then fills
 * with tools; a tap on a tool's lock sends that tool to the controller, and a finished purchase
 * pops a star that closes the panel. Seats work without the panel: a tap on a box goes to
 * SeatsPurchaser by index, and a seat that has just become bought plays its sparkle. Callbacks
 * hold engine::Ref handles and test them, so a callback that outlives its target does nothing.
 */
#include "content/scenes/SalonShop.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/SalonChair.h"
#include "content/art/SceneArt.h"
#include "content/scenes/CharacterSelection.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/ShopTuning.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/decor/shop/Tool.h"
#include "src/decor/shop/ToolsPurchasesController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/CharacterLoader.h"
#include "src/salon/DisableTeleport.h"
#include "src/salon/Seat.h"
#include "src/salon/SeatClickListener.h"
#include "src/salon/SeatsPurchaser.h"

namespace content {
namespace {
namespace shop = shop_tuning;
using engine::Node;
using engine::Vec2;

// Reference pixels per world unit at the salon's camera (10 units on 1080 pixels).
constexpr float kPixelsPerWorldUnit = 108.0f;
// The panel slides up from below the screen.
constexpr float kPanelHiddenY = -1100, kPanelSlide = 0.35f;
constexpr Vec2 kPanelSize{720, 620};
// Alpha 105 of 255, about 41 percent, tints the tool under the lock without hiding it.
constexpr engine::Color32 kLockShade{70, 50, 100, 105};

// A tween list of one pop: entry 1 grows from nothing, overshoots and settles; 0 shrinks away.
hairsalon::TweenAnimator* AddPop(Node& node) {
    // Callers address the entries by index, and a complete event sits at the same index in
    // customCompleteEvents, which they have to resize themselves.
    auto* tweens = node.AddComponent<hairsalon::TweenAnimator>();
    tweens->data.resize(2);
    for (int i = 0; i < 2; ++i) {
        auto& d = tweens->data[static_cast<size_t>(i)];
        d.changeScale = true;
        d.doNotWaitForComplete = true;
        d.scale = i ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1};
        d.duration = i ? 0.45f : 0.25f;
        d.easeType = i ? engine::Ease::OutBack : engine::Ease::InBack;
    }
    // Starting at zero width and height keeps the picture unseen until entry 1 runs; z stays at 1
    // because only the flat picture is scaled.
    node.transform().SetLocalScale({0, 0, 1});
    return tweens;
}

// A coin and an amount side by side.
engine::Text* PriceTag(Node* parent, const std::string& name, Vec2 at, float height, int price) {
    // Everything is measured from the height: at 90 the card is 234 wide, the 72-wide coin is
    // centred at -72, and the amount's 144-wide box at 31.5 ends at 103.5, inside the card's edge
    // at 117. The returned label is a direct child of the tag, which BuildSeats relies on to reach
    // the whole tag.
    Node* tag = UiElement(parent, name, {0.5f, 0.5f}, at, {height * 2.6f, height});
    UiImage(tag, CardSprite(static_cast<int>(height * 2.6f), static_cast<int>(height), {255, 255, 255, 235}, height * 0.45f))
        ->raycastTarget = false;
    Node* coin = UiElement(tag, name + "Coin", {0.5f, 0.5f}, {-height * 0.8f, 0}, {height * 0.8f, height * 0.8f});
    UiImage(coin, IconSprite(Icon::Coin, static_cast<int>(height * 0.8f), {255, 255, 255, 255}))->raycastTarget = false;
    return UiLabel(tag, name + "Amount", std::to_string(price), {0.5f, 0.5f}, {height * 0.35f, 0}, {height * 1.6f, height},
                   height * 0.62f, scenes_tuning::kInk);
}

// A cardboard gift box with a ribbon and a bow, 1.5 x 1.4 units.
std::shared_ptr<engine::Texture> BoxTexture() {
    // Painted on the first call and kept for the rest of the run, so both seat boxes share one
    // texture. Later shapes cover earlier ones: the lighter body is inset 5 pixels to leave the
    // darker one as its rim, the lid overlaps the body's top, and the ribbon crosses both.
    static std::shared_ptr<engine::Texture> tex = [] {
        Canvas cv(150, 140);
        const engine::Color32 box{255, 196, 120, 255}, edge = Shade(box, 0.78f), ribbon{240, 90, 140, 255};
        cv.RoundedRect(8, 4, 142, 96, 12, edge);
        cv.RoundedRect(13, 9, 137, 91, 9, box);
        cv.RoundedRect(2, 84, 148, 112, 10, edge);
        cv.RoundedRect(7, 88, 143, 108, 8, Shade(box, 1.08f));
        cv.RoundedRect(66, 4, 84, 112, 4, ribbon);
        for (float side : {-1.0f, 1.0f}) cv.Ellipse(75 + side * 20, 122, 22, 13, ribbon);
        cv.Ellipse(75, 120, 10, 10, Shade(ribbon, 0.85f));
        return cv.ToTexture();
    }();
    return tex;
}

// A seat's price tag is shown while its box is.
class SeatTags : public engine::Component {
public:
    std::vector<std::pair<engine::Ref<Node>, engine::Ref<Node>>> tags;  // box, tag
    // The tag lies on the canvas and not under the box, so hiding the box would leave its price
    // floating; copying the box's own flag every frame ties them together. SetActive is called
    // only when the two differ, and a pair with a destroyed node is passed over.
    void Update() override {
        for (auto& [box, tag] : tags)
            if (Node* b = box.get(); b && tag && tag->activeSelf() != b->activeSelf()) tag->SetActive(b->activeSelf());
    }
};

}  // namespace

void BuildToolShop(Node* canvas, hairsalon::ToolsPurchasesController& tools) {
    hairsalon::ToolsPurchasesController* shop = &tools;
    // The panel starts at the hide tween's end position, so the first show begins without a jump.
    // At y -1100 with a height of 620 its top edge is at -790, well below the screen's bottom at
    // -540.
    Node* panel = UiElement(canvas, "ToolPurchasePanel", {0.5f, 0.5f}, {0, kPanelHiddenY}, kPanelSize);
    UiImage(panel, CardSprite(static_cast<int>(kPanelSize.x / 2), static_cast<int>(kPanelSize.y / 2), {255, 248, 236, 255}, 40));
    shop->toolPurchasePanel = AddSlideTweens(*panel, {.hidden = {0, kPanelHiddenY, 0},
                                                      .shown = {0, 60, 0},
                                                      .duration = kPanelSlide,
                                                      .hideEase = engine::Ease::InBack,
                                                      .showEase = engine::Ease::OutBack});
    Node* picture = UiElement(panel, "PanelItemImage", {0.5f, 0.5f}, {0, 110}, {200, 260});
    // The picture has no sprite and the price reads 0 until the controller fills them in for the
    // tool being offered.
    shop->panelItemImage = UiImage(picture, nullptr);
    shop->panelItemImage->raycastTarget = false;
    shop->panelPriceText = PriceTag(panel, "PanelPrice", {0, -100}, 90, 0);
    engine::Ref<hairsalon::ToolsPurchasesController> ref(shop);
    // The click callback is empty on purpose here: the controller receives the button itself
    // through buyToolButton.
    Node* buy = UiButton(panel, "BuyToolButton", {0.5f, 0.5f}, {0, -225}, 150, scenes_tuning::kYellow, Icon::Coin, [] {});
    shop->buyToolButton = buy->GetComponent<engine::Button>();
    UiButton(panel, "CloseToolPanel", {1, 1}, {-50, -50}, 110, scenes_tuning::kPink, Icon::Back, [ref] {
        if (auto* s = ref.get()) s->CloseBuyPanel();
    });
    // The success feedback: a star pops up over the panel, then the panel goes.
    Node* star = UiElement(panel, "PurchaseStar", {0.5f, 0.5f}, {0, 110}, {330, 330});
    UiImage(star, IconSprite(Icon::Star, 330, scenes_tuning::kYellow))->raycastTarget = false;
    shop->correctPurchaseAnimator = AddPop(*star);
    // Only the growing entry reports its end. After 0.45 seconds the event closes the panel and
    // starts entry 0, which shrinks the star in 0.25 seconds; entry 0 has no event set here, so
    // the chain stops there and the star is back at zero for the next purchase.
    shop->correctPurchaseAnimator->data[1].performCompleteEvent = true;
    shop->correctPurchaseAnimator->customCompleteEvents.resize(2);
    engine::Ref<hairsalon::TweenAnimator> starTweens(shop->correctPurchaseAnimator.get());
    shop->correctPurchaseAnimator->customCompleteEvents[1].push_back([ref, starTweens] {
        if (auto* s = ref.get()) s->CloseBuyPanel();
        if (auto* t = starTweens.get()) t->PerformTween(0);
    });
}

// Free tools are registered as well, so shop.tools holds them in the order of the calls; a price
// of 0 or less just ends the work before a lock is made. The button must already be in its bar at
// its final place, because the lock copies its parent and position once.
void AddToolPrice(Node* button, engine::Image* picture, int price, float size, hairsalon::ToolsPurchasesController& shop) {
    auto* tool = button->AddComponent<hairsalon::Tool>();
    tool->price = price;
    tool->image = picture;
    shop.tools.emplace_back(tool);
    if (price <= 0) return;
    // Beside the button on its bar and over it, so a tap on a locked tool opens the panel instead
    // of picking it (a child of the button would leave the press to the button). The tool shows
    // through, a padlock in its corner, its price below.
    auto* place = button->GetComponent<engine::RectTransform>();
    // The lock is anchored to the parent's centre, so its copied position matches the button's
    // only if the button is anchored there too. Without a RectTransform it lands in the middle of
    // the parent.
    Node* lock = UiElement(button->parent(), button->name + "Lock", {0.5f, 0.5f}, place ? place->anchoredPosition() : Vec2{},
                           {size, size});
    UiImage(lock, CardSprite(static_cast<int>(size), static_cast<int>(size), kLockShade, size * 0.22f));
    // For a size of 150 the padlock is 63 wide and centred 39 right and up, ending at 70.5 of the
    // half-width of 75; the price, 54 high and centred at -45, ends at -72.
    Node* padlock = UiElement(lock, button->name + "Padlock", {0.5f, 0.5f}, {size * 0.26f, size * 0.26f}, {size * 0.42f, size * 0.42f});
    UiImage(padlock, IconSprite(Icon::Lock, static_cast<int>(size * 0.42f), {255, 255, 255, 255}))->raycastTarget = false;
    tool->priceText = PriceTag(lock, button->name + "Price", {0, -size * 0.3f}, size * 0.36f, price);
    tool->priceLock = lock;
    engine::Ref<hairsalon::ToolsPurchasesController> ref(&shop);
    engine::Ref<hairsalon::Tool> item(tool);
    // The button sits on the lock itself, while the padlock picture lets presses through to it.
    lock->AddComponent<engine::Button>()->AddListener([ref, item] {
        if (auto* s = ref.get()) s->ShowBuyPanel(item.get());
    });
}

// Each seat is spread over the room and the canvas: armchair and box are world nodes, while the
// sparkle, the add button and the price tag are canvas elements. Their canvas places are worked
// out once from the world position at 108 pixels per unit, so x = 2 becomes 216 pixels from the
// centre.
void BuildSeats(engine::Scene& scene, Node* canvas, hairsalon::CharacterLoader* loader) {
    Node* seatsNode = scene.CreateNode("Seats");
    auto* purchaser = seatsNode->AddComponent<hairsalon::SeatsPurchaser>();
    auto* tags = seatsNode->AddComponent<SeatTags>();
    engine::Ref<hairsalon::SeatsPurchaser> buyer(purchaser);
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const engine::Vec3 at = shop::kSeatPlaces[i];
        // The seat: a small armchair, hidden until bought.
        Node* seatNode = Node::Create("Seat" + n, seatsNode);
        seatNode->transform().SetLocalPosition(at);
        seatNode->transform().SetLocalScale({0.42f, 0.42f, 1});
        AddSprite(*seatNode, SalonChairTexture(i ? engine::Color32{150, 200, 255, 255} : engine::Color32{255, 205, 110, 255}), "Background", 3);
        auto* seat = seatNode->AddComponent<hairsalon::Seat>();
        seat->price = shop::kSeatPrices[i];
        // The sparkles a new seat opens with, gone after their pop.
        Node* teleport = UiElement(canvas, "Teleport" + n, {0.5f, 0.5f}, {at.x * kPixelsPerWorldUnit, at.y * kPixelsPerWorldUnit + 60},
                                   {260, 260});
        UiImage(teleport, IconSprite(Icon::Star, 260, {255, 240, 150, 230}))->raycastTarget = false;
        auto* sparkle = AddPop(*teleport);
        // Switching the node on is what plays the growth, and its complete event switches the
        // effect off again through DisableTeleport, so whoever shows it has nothing to clean up.
        sparkle->data[1].performOnEnable = true;
        sparkle->data[1].performCompleteEvent = true;
        sparkle->customCompleteEvents.resize(2);
        engine::Ref<hairsalon::DisableTeleport> hide(teleport->AddComponent<hairsalon::DisableTeleport>());
        sparkle->customCompleteEvents[1].push_back([hide] {
            if (auto* h = hide.get()) h->Disable();
        });
        teleport->SetActive(false);
        seat->teleport = teleport;
        // The add-character button over a bought seat: the next customer is picked on the selection screen.
        Node* add = UiButton(canvas, "AddCharacter" + n, {0.5f, 0.5f}, {at.x * kPixelsPerWorldUnit, at.y * kPixelsPerWorldUnit + 30},
                             110, scenes_tuning::kMint, Icon::Plus, [] { OpenCharacterSelection(); });
        add->SetActive(false);
        seat->addCharButton = add;
        // The closed box in its place, with its price; a tap buys the seat.
        Node* box = scene.CreateNode("SeatBox" + n);
        box->transform().SetLocalPosition(at);
        AddSprite(*box, BoxTexture(), "Background", 3);
        // The same size as the box's picture, so a tap anywhere on the drawing's rectangle counts.
        box->AddComponent<engine::BoxCollider2D>(Vec2{1.5f, 1.4f});
        seat->seatBox = box;
        // Seats and price labels are appended in loop order, so this index is also the seat's
        // place in purchaser->seats; reordering the appends would make a tap buy the wrong seat.
        const int index = i;
        engine::Ref<hairsalon::Seat> opened(seat);
        box->AddComponent<hairsalon::SeatClickListener>()->onClick.AddListener([buyer, index, opened] {
            hairsalon::SeatsPurchaser* p = buyer.get();
            hairsalon::Seat* s = opened.get();
            if (!p || !s) return;
            // Comparing the state before and after the call limits the sparkle to the tap that
            // really bought the seat; a refused purchase or a seat already owned shows nothing.
            const bool wasBought = s->IsBought();
            p->BuySeat(index);
            if (!wasBought && s->IsBought())
                if (Node* effect = s->teleport.get()) effect->SetActive(true);
        });
        purchaser->seats.emplace_back(seat);
        engine::Text* price =
            PriceTag(canvas, "SeatPrice" + n, {at.x * kPixelsPerWorldUnit, (at.y + shop::kSeatTagAbove[i]) * kPixelsPerWorldUnit}, 64,
                     seat->price);
        purchaser->priceLabels.emplace_back(price);
        // The label's parent is the tag node, so the card, coin and amount are hidden together.
        tags->tags.emplace_back(box, price->node().parent());
        // The loader is optional; without one the seats can still be bought.
        if (loader) loader->seats.emplace_back(seat);
        seatNode->SetActive(false);
    }
}

}  // namespace content
