/*
 * Builds a full-size panel that waits off the canvas and slides in over it, with a grid of
 * character cards carrying portraits, locks or prices. Card taps go to the loader component on the
 * panel and purchases to the purchaser beside it. A portrait studio in the same scene calls back
 * for a finished picture, which is put into the card and the purchase panel found by node name. In
 * the slide and in the purchase panels alike, tween 0 hides and tween 1 shows. A namespace-level
 * flag outlives the scene change, so the salon can ask for a menu that opens with the selection
 * showing.
 */
#include "content/scenes/CharacterSelection.h"

#include <string>

#include "content/art/Canvas.h"
#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterPortraits.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/ShopTuning.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/decor/shop/CharPurchasable.h"
#include "src/decor/shop/CharPurchaser.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/CharactersLoader.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/player/PlayerControllerWrapper.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Color32;
using engine::Node;

// Six cards to a row, two rows; each card large enough for a small finger anywhere on it.
constexpr engine::Vec2 kCardSize{270, 400};
constexpr float kColumnGap = 300, kRowGap = 430, kGridY = -70;
constexpr float kPortrait = 250;
constexpr float kPanelHiddenX = 2200, kSlide = 0.45f;
// A locked card still shows who waits behind the lock.
constexpr Color32 kLockShade{60, 40, 90, 120};

// The menu opens with the selection showing (set on the way back from the salon).
bool gOpenOnArrival = false;

// Her card, and her portrait's backdrop with it: a soft tint of her own light fur.
Color32 CardColour(const CharacterLook& look) { return Color32::Lerp(look.light, look.fur, 0.18f); }

// Places a card from the grid's centre: index 0 lands at (-2.5 * 300, -70 + 215) = (-750, 145) and
// index 7 at (-450, -285). There is room for twelve; index 12 would fall on the same place as
// index 6.
engine::Vec2 CardPlace(int i) {
    return {(static_cast<float>(i % 6) - 2.5f) * kColumnGap, kGridY + (i < 6 ? 0.5f : -0.5f) * kRowGap};
}

// The tile's lock: a padlock over a star with the tile's number.
void TileLock(Node* card, const std::string& name, int tile) {
    // The lock's pictures let taps through, so a tap on a locked card still reaches the card's own
    // button and its LoadCharacter call.
    Node* lock = UiElement(card, name + "Lock", {0.5f, 0.5f}, {0, 0}, kCardSize);
    UiImage(lock, CardSprite(static_cast<int>(kCardSize.x), static_cast<int>(kCardSize.y), kLockShade, 40))->raycastTarget = false;
    Node* padlock = UiElement(lock, name + "Padlock", {0.5f, 0.5f}, {0, 60}, {150, 150});
    UiImage(padlock, IconSprite(Icon::Lock, 150, {255, 255, 255, 255}))->raycastTarget = false;
    Node* star = UiElement(lock, name + "TileStar", {0.5f, 0.5f}, {0, -95}, {130, 130});
    UiImage(star, IconSprite(Icon::Star, 130, t::kYellow))->raycastTarget = false;
    // Tiles count from 0 in code and from 1 for the player, so tile 0 shows "1".
    UiLabel(star, name + "Tile", std::to_string(tile + 1), {0.5f, 0.5f}, {0, -4}, {120, 80}, 52, t::kInk);
}

// A price over the card that opens her purchase panel.
engine::Text* Price(Node* card, const std::string& name, int price, hairsalon::TweenAnimator* panel) {
    // The cover is as large as the card and, unlike the pictures on it, still catches taps. A tap
    // on a priced card therefore opens the purchase panel instead of reaching the card's own
    // button underneath.
    Node* cover = UiElement(card, name + "BuyButton", {0.5f, 0.5f}, {0, 0}, kCardSize);
    UiImage(cover, CardSprite(static_cast<int>(kCardSize.x), static_cast<int>(kCardSize.y), {255, 255, 255, 40}, 40));
    Node* tag = UiElement(cover, name + "PriceTag", {0.5f, 0.5f}, {0, -150}, {230, 90});
    UiImage(tag, CardSprite(230, 90, {255, 255, 255, 245}, 40))->raycastTarget = false;
    Node* coin = UiElement(tag, name + "PriceCoin", {0.5f, 0.5f}, {-68, 0}, {70, 70});
    UiImage(coin, IconSprite(Icon::Coin, 70, {255, 255, 255, 255}))->raycastTarget = false;
    engine::Text* label = UiLabel(tag, name + "Price", std::to_string(price), {0.5f, 0.5f}, {30, 0}, {140, 90}, 58, t::kInk);
    // The listener keeps a Ref and checks it at each press, so it does nothing once the animator
    // is gone.
    engine::Ref<hairsalon::TweenAnimator> open(panel);
    cover->AddComponent<engine::Button>()->AddListener([open] {
        if (auto* p = open.get()) p->PerformTween(1);
    });
    return label;
}

// Her purchase panel: her portrait, her price and a buy button, popping over the cards.
hairsalon::TweenAnimator* PurchasePanel(Node* canvas, const std::string& name, int price, hairsalon::CharPurchaser* seller,
                                        hairsalon::CharPurchasable* item) {
    // The panel is a child of the whole selection, not of a card, so it pops up in the middle
    // wherever her card stands.
    Node* panel = UiElement(canvas, name + "PurchasePanel", {0.5f, 0.5f}, {0, 0}, {620, 720});
    UiImage(panel, CardSprite(310, 360, {255, 248, 236, 255}, 30));
    auto* tweens = panel->AddComponent<hairsalon::TweenAnimator>();
    tweens->data.resize(2);
    // Tween 0 shrinks the panel away in 0.2 s and tween 1 grows it to full size in 0.4 s,
    // overshooting a little through OutBack. The indices matter: the price cover plays 1 and the
    // close button plays 0.
    for (int i = 0; i < 2; ++i) {
        auto& d = tweens->data[static_cast<size_t>(i)];
        d.changeScale = d.doNotWaitForComplete = true;
        d.scale = i ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1};
        d.duration = i ? 0.4f : 0.2f;
        d.easeType = i ? engine::Ease::OutBack : engine::Ease::InBack;
    }
    // The starting scale equals the end of tween 0, so the panel is out of sight until tween 1
    // plays.
    panel->transform().SetLocalScale({0, 0, 1});
    Node* face = UiElement(panel, name + "PanelPortrait", {0.5f, 0.5f}, {0, 110}, {380, 380});
    // The portrait may not be made yet. The node's name is then what lets the studio's callback
    // find this image and fill it in, so the two spellings must agree.
    UiImage(face, CharacterPortraits::Find(name))->raycastTarget = false;
    Node* tag = UiElement(panel, name + "PanelPrice", {0.5f, 0.5f}, {0, -150}, {260, 100});
    UiImage(tag, CardSprite(260, 100, {255, 255, 255, 255}, 45))->raycastTarget = false;
    UiImage(UiElement(tag, name + "PanelCoin", {0.5f, 0.5f}, {-75, 0}, {76, 76}), IconSprite(Icon::Coin, 76, {255, 255, 255, 255}))
        ->raycastTarget = false;
    UiLabel(tag, name + "PanelAmount", std::to_string(price), {0.5f, 0.5f}, {35, 0}, {150, 100}, 64, t::kInk);
    engine::Ref<hairsalon::CharPurchaser> buyer(seller);
    engine::Ref<hairsalon::CharPurchasable> bought(item);
    engine::Ref<hairsalon::TweenAnimator> close(tweens);
    // Buying only hands the item to the purchaser; the button itself does not close the panel.
    UiButton(panel, name + "Buy", {0.5f, 0.5f}, {0, -275}, 150, t::kYellow, Icon::Coin, [buyer, bought] {
        if (auto* b = buyer.get()) b->Buy(bought.get());
    });
    UiButton(panel, name + "ClosePurchase", {1, 1}, {-55, -55}, 110, t::kPink, Icon::Back, [close] {
        if (auto* c = close.get()) c->PerformTween(0);
    });
    return tweens;
}

// The node names are a contract: the card is named exactly after her and its picture
// "<name>Portrait", because the studio's callback looks up the path "<name>/<name>Portrait" under
// the grid.
Node* Card(Node* grid, const CharacterLook& look, int index, hairsalon::CharactersLoader* picker) {
    Node* card = UiElement(grid, look.name, {0.5f, 0.5f}, CardPlace(index), kCardSize);
    UiImage(card, CardSprite(static_cast<int>(kCardSize.x), static_cast<int>(kCardSize.y), CardColour(look), 40));
    engine::Ref<hairsalon::CharactersLoader> loader(picker);
    const std::string name = look.name;
    card->AddComponent<engine::Button>()->AddListener([loader, name] {
        if (auto* l = loader.get()) l->LoadCharacter(name);
    });
    // Her portrait, or her colours until it is made.
    Node* face = UiElement(card, name + "Portrait", {0.5f, 0.5f}, {0, 50}, {kPortrait, kPortrait});
    auto portrait = CharacterPortraits::Find(name);
    // A star in her fur colour stands in until the studio delivers the picture and the callback
    // replaces the sprite.
    UiImage(face, portrait ? portrait : IconSprite(Icon::Star, static_cast<int>(kPortrait), look.fur))->raycastTarget = false;
    UiLabel(card, name + "Name", name, {0.5f, 0.5f}, {0, -150}, {260, 60}, 40, t::kInk);
    return card;
}

}  // namespace

// The loader and purchaser components are added before the cards because the cards' button
// handlers take references to them. The panel is returned in its hidden place.
Node* BuildCharacterSelection(Node* canvas) {
    Node* panel = UiElement(canvas, "CharacterSelection", {0.5f, 0.5f}, {kPanelHiddenX, 0}, {1920, 1080});
    UiImage(panel, CardSprite(480, 270, {255, 244, 250, 250}, 24));
    // The panel and the canvas layout are 1920 wide, so a shift of 1920 would just clear the view.
    // At 2200 the panel's left edge lies 280 beyond the right edge.
    auto* slide = AddSlideTweens(*panel, {.hidden = {kPanelHiddenX, 0, 0},
                                          .shown = {0, 0, 0},
                                          .duration = kSlide,
                                          .hideEase = engine::Ease::InBack,
                                          .showEase = engine::Ease::OutBack,
                                          .doNotWaitForComplete = true});
    auto* picker = panel->AddComponent<hairsalon::CharactersLoader>();
    panel->AddComponent<hairsalon::PlayerControllerWrapper>();
    auto* seller = panel->AddComponent<hairsalon::CharPurchaser>();
    Node* grid = UiElement(panel, "CharacterCards", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    // The pictures fill in as they are made (the studio lives with the scene).
    auto* studio = canvas->scene()->CreateNode("Portraits")->AddComponent<CharacterPortraits>();
    // Gives the portrait the same tint as the card behind it, so the picture shows no visible
    // square. A name without a look gets white.
    studio->background = [](const std::string& name) {
        const CharacterLook* look = FindCharacterLook(name);
        return look ? CardColour(*look) : Color32{255, 255, 255, 255};
    };
    // Pictures arrive after this function has returned, so the callback holds a Ref to the grid
    // and checks each lookup on the way to the image.
    engine::Ref<Node> cards(grid);
    studio->onPortrait = [cards](const std::string& name, const std::shared_ptr<engine::Sprite>& picture) {
        Node* g = cards.get();
        Node* face = g ? g->FindChild(name + "/" + name + "Portrait") : nullptr;
        if (auto* image = face ? face->GetComponent<engine::Image>() : nullptr) image->sprite = picture;
        // Only characters with a price have a purchase panel, so finding none here is normal.
        if (Node* panelFace = Node::Find(name + "PanelPortrait"))
            if (auto* image = panelFace->GetComponent<engine::Image>()) image->sprite = picture;
    };
    int i = 0;
    for (const CharacterLook& look : CharacterLooks()) {
        Node* card = Card(grid, look, i++, picker);
        // A negative tile means that no map tile unlocks her. The lock is decided once, while the
        // panel is built, and is not looked at again here.
        if (const int tile = hairsalon::CharactersLoader::UnlockTile(look.name);
            tile >= 0 && !hairsalon::CharactersLoader::IsAvailable(look.name))
            TileLock(card, look.name, tile);
        // The order of steps counts: the purchasable must exist before the purchase panel, whose
        // buy button refers to it, and the panel before the price cover, whose tap opens it. The
        // cover is added without asking whether she is already owned; the component receives the
        // cover, the text and the panel.
        for (const auto& [who, price] : shop_tuning::kCharacterPrices) {
            if (look.name != who) continue;
            auto* buyable = card->AddComponent<hairsalon::CharPurchasable>();
            hairsalon::TweenAnimator* purchase = PurchasePanel(panel, look.name, price, seller, buyable);
            buyable->price = price;
            buyable->priceText = Price(card, look.name, price, purchase);
            buyable->buyButton = card->FindChild(look.name + "BuyButton");
            buyable->purchasePanel = purchase;
            seller->characters.emplace_back(buyable);
        }
    }
    engine::Ref<hairsalon::TweenAnimator> back(slide);
    UiButton(panel, "CloseSelection", {0, 1}, {95, -95}, 140, t::kPink, Icon::Back, [back] {
        if (auto* s = back.get()) s->PerformTween(0);
    });
    // The request is used up here, so a later ordinary visit to the menu starts with the selection
    // hidden. Otherwise tween 1, the one that shows the panel, is set to play as soon as it is
    // enabled.
    if (gOpenOnArrival) {
        gOpenOnArrival = false;
        slide->data[1].performOnEnable = true;
    }
    return panel;
}

// Does nothing in a scene without the panel. Each call counts as a press, even if the selection
// already shows.
void ShowCharacterSelection() {
    Node* panel = Node::Find("CharacterSelection");
    if (!panel) return;
    if (auto* slide = panel->GetComponent<hairsalon::TweenAnimator>()) slide->PerformTween(1);
    if (auto* counter = panel->GetComponent<hairsalon::PlayerControllerWrapper>()) counter->IncrementEnterCharSelectionClickAmount();
}

// State 1 means that the show tween was the last one chosen. True is returned only when this call
// started the slide out, so the Back handling can tell whether the press was used up.
bool CloseCharacterSelection() {
    Node* panel = Node::Find("CharacterSelection");
    auto* slide = panel ? panel->GetComponent<hairsalon::TweenAnimator>() : nullptr;
    if (!slide || slide->GetCurrentTweenState() != 1) return false;
    slide->PerformTween(0);
    return true;
}

// The flag is set before the load because the menu reads it while it is being built. Tutorial
// state 5 has its own menu scene, and the flag works for whichever of the two builds the
// selection.
void OpenCharacterSelection() {
    gOpenOnArrival = true;
    if (auto* scenes = hairsalon::ScenesManagement::Instance())
        scenes->LoadAnySceneAsync(hairsalon::GameManager::tutorialState == 5 ? "MainMenuScene2" : "MainMenuScene");
}

}  // namespace content
