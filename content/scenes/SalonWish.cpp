/*
 * Builds the wish card, the win screen and the judging components, and wires them into one
 * HairstyleWishController. The builders take that controller by reference and fill in its fields,
 * while button listeners keep an engine::Ref to it and check it before each call. BuildJudging
 * should run before BuildWishAndWinScreen, which looks for the inspector on the "Salon" root. Much
 * of the motion is a pair of tweens addressed by index, and what 0 and 1 mean differs from widget
 * to widget. The order in which children join the canvas decides what draws on top, so the
 * sequence of builder calls matters.
 */
#include "content/scenes/SalonWish.h"

#include <string>

#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/WishTuning.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "content/ui/WinScreenSkeletons.h"
#include "content/ui/WinScreenTuning.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/presentation/FlyingCoins.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/HairstyleStatsGatherer.h"
#include "src/salon/HairstyleStatsInspector.h"
#include "src/salon/HairstyleWishController.h"
#include "src/salon/HairstylesCounter.h"
#include "src/salon/QuestCardParentManager.h"
#include "src/salon/WinScreenAnimatorController.h"
#include "src/salon/Wish.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/Character.h"
#include "src/salon/ScenesManagement.h"

namespace content {
namespace {
namespace t = win_screen_tuning;
namespace w = wish_tuning;
namespace ui = scenes_tuning;
using engine::Node;
using engine::Vec2;
using hairsalon::TweenAnimator;

// Two tweens on `node`: 0 to `place0`, 1 to `place1` (anchored position and scale).
TweenAnimator* AddPlaceTweens(Node& node, Vec2 place0, float scale0, Vec2 place1, float scale1, float duration) {
    auto* tweens = node.AddComponent<TweenAnimator>();
    tweens->data.resize(2);
    // For the wish card, place 0 is its spot on the table and place 1 the open position.
    const Vec2 places[2] = {place0, place1};
    const float scales[2] = {scale0, scale1};
    for (size_t i = 0; i < 2; ++i) {
        hairsalon::TweenData& d = tweens->data[i];
        d.move = d.changeScale = true;
        d.doNotWaitForComplete = true;
        d.position = {places[i].x, places[i].y, 0};
        d.scale = {scales[i], scales[i], 1};
        d.duration = duration;
        // OutBack carries the move to place 1 slightly past its end before it settles; the way
        // back eases in and out without overshoot.
        d.easeType = i == 1 ? engine::Ease::OutBack : engine::Ease::InOutQuad;
    }
    return tweens;
}

// A button that pops in with tween `showIndex` and shrinks away with the other.
TweenAnimator* AddPopTweens(Node& node, int showIndex) {
    auto* tweens = node.AddComponent<TweenAnimator>();
    tweens->data.resize(2);
    for (int i = 0; i < 2; ++i) {
        hairsalon::TweenData& d = tweens->data[static_cast<size_t>(i)];
        // With showIndex 0, as the callers here pass, tween 0 grows the node to full size in 0.35
        // seconds and tween 1 shrinks it to nothing in 0.2.
        const bool show = i == showIndex;
        d.changeScale = true;
        d.doNotWaitForComplete = true;
        // Only x and y shrink to zero; z stays 1.
        d.scale = show ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1};
        d.duration = show ? 0.35f : 0.2f;
        d.easeType = show ? engine::Ease::OutBack : engine::Ease::InBack;
    }
    return tweens;
}

// One row of a card: `stars` stars and the coins they pay.
engine::Text* CoinRow(Node* card, int stars, float y) {
    Node* row = UiElement(card, "Stars" + std::to_string(stars), {0.5f, 0}, {0, y}, {t::kWishCardSize.x - 40, 60});
    // Stars start at x = 40 and step by 1.05 times their size, which leaves a gap of a twentieth
    // of a star between neighbours.
    for (int k = 0; k < stars; ++k) {
        Node* star = UiElement(row, "Star" + std::to_string(k), {0, 0.5f},
                               {40 + t::kRowStar * 1.05f * static_cast<float>(k), 0}, {t::kRowStar, t::kRowStar});
        UiImage(star, IconSprite(Icon::Star, static_cast<int>(t::kRowStar), ui::kYellow))->raycastTarget = false;
    }
    Node* coin = UiElement(row, "Coin", {1, 0.5f}, {-170, 0}, {t::kRowStar * 1.2f, t::kRowStar * 1.2f});
    UiImage(coin, IconSprite(Icon::Coin, static_cast<int>(t::kRowStar * 1.2f), {255, 255, 255, 255}))->raycastTarget =
        false;
    // The "0" is a placeholder; the label is returned so that WishCardFace can hand it to the
    // Wish.
    engine::Text* label = UiLabel(row, "Coins", "0", {1, 0.5f}, {-70, 0}, {140, 60}, t::kRowFont, ui::kInk);
    label->raycastTarget = false;
    return label;
}

// Builds one card face and returns its Wish, leaving the picture name and hue ranges to the
// caller. Its graphics have raycastTarget off, so taps are left to the button on the holder's face
// node.
hairsalon::Wish* WishCardFace(Node* holder, const std::string& name, const std::array<int, 3>& coins,
                              engine::Color32 pictureBack) {
    Node* card = UiElement(holder, name, {0.5f, 0.5f}, {0, 0}, t::kWishCardSize);
    UiImage(card, CardSprite(static_cast<int>(t::kWishCardSize.x), static_cast<int>(t::kWishCardSize.y),
                             t::kWishCardColor, 56))
        ->raycastTarget = false;
    Node* frame = UiElement(card, "PictureFrame", {0.5f, 1}, {0, -20 - t::kWishPicture / 2},
                            {t::kWishPicture, t::kWishPicture});
    UiImage(frame, CardSprite(static_cast<int>(t::kWishPicture), static_cast<int>(t::kWishPicture), pictureBack, 40))
        ->raycastTarget = false;
    Node* pictureNode = UiElement(frame, "Picture", {0.5f, 0.5f}, {0, 0}, {t::kWishPicture, t::kWishPicture});
    // The picture starts without a sprite. Character cards get only a pictureName from
    // BuildWishCard, while the generic card has its sprite set there directly.
    engine::Image* picture = UiImage(pictureNode, nullptr);
    picture->raycastTarget = false;
    picture->preserveAspect = true;

    auto* wish = card->AddComponent<hairsalon::Wish>();
    wish->picture = picture;
    // Slot 0 is the pay for one star, slot 2 for three. The loop below adds the labels in the same
    // order, so coinsTexts and coinsForStars share an index; the rows sit at y 180, 118 and 56.
    wish->coinsForStars.assign(coins.begin(), coins.end());
    for (int stars = 1; stars <= 3; ++stars)
        wish->coinsTexts.emplace_back(CoinRow(card, stars, 180 - 62.0f * static_cast<float>(stars - 1)));
    // All faces are stacked on the same spot, so they start inactive to keep them from covering
    // one another.
    card->SetActive(false);
    return wish;
}

// The card holder on the table and its two parents; the cards inside.
void BuildWishCard(Node* canvas, Node* globalParent, hairsalon::HairstyleWishController& c) {
    Node* table = UiElement(canvas, "WishCardTable", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    Node* holder = UiElement(table, "WishCardHolder", {0.5f, 0.5f}, t::kCardTablePosition, t::kWishCardSize);
    // Starts at the scale of place 0 in the tweens below, so that the card rests in the same state
    // that putting it back returns it to.
    holder->transform().SetLocalScale({t::kCardTableScale, t::kCardTableScale, 1});
    c.cardHolder = holder;
    c.cardAnimator = AddPlaceTweens(*holder, t::kCardTablePosition, t::kCardTableScale, t::kCardOpenPosition, t::kCardOpenScale,
                                    t::kCardSlideTime);
    // Gives the manager both parents the holder can live under: the table, and the global one that
    // BuildWishAndWinScreen places above it.
    auto* parents = holder->AddComponent<hairsalon::QuestCardParentManager>();
    parents->tableParent = table;
    parents->globalParent = globalParent;
    c.cardParentManager = parents;

    // The whole card is the button: a tap opens it, a tap on the open card puts it back.
    Node* face = UiElement(holder, "WishCard", {0.5f, 0.5f}, {0, 0}, t::kWishCardSize);
    // Fully transparent, yet needed: it gives the button a graphic the size of the whole card, as
    // the visible images above it do not take taps.
    UiImage(face, CardSprite(static_cast<int>(t::kWishCardSize.x), static_cast<int>(t::kWishCardSize.y),
                             {255, 255, 255, 0}, 56));
    // The listener holds a Ref instead of a plain pointer, so a tap after the controller is gone
    // does nothing.
    engine::Ref<hairsalon::HairstyleWishController> controller(&c);
    face->AddComponent<engine::Button>()->AddListener([controller] {
        if (auto* x = controller.get()) x->ToggleWishCard();
    });
    for (const w::WishCard& row : w::kCards) {
        // The name joins character, suffix and index; it serves as pictureName and, with "Card"
        // added, as the node's name.
        const std::string example = std::string(row.character) +
                                    hairsalon::HairstyleWishController::EXAMPLE_PREFIX_SUFFIX +
                                    std::to_string(row.index);
        hairsalon::Wish* wish = WishCardFace(face, example + "Card", row.coins, t::kWishPictureBack);
        wish->pictureName = example;
        wish->minColorHue1 = row.minHue1;
        wish->maxColorHue1 = row.maxHue1;
        wish->minColorHue2 = row.minHue2;
        wish->maxColorHue2 = row.maxHue2;
        // Indices in the table count from 1 and slots from 0, so index 2 goes into slot 1. An
        // index of 0 would wrap to a huge size_t, so rows must begin at 1.
        c.characterWishes[row.character][static_cast<size_t>(row.index - 1)] = wish;
    }
    hairsalon::Wish* generic = WishCardFace(face, "GenericWishCard", w::kGenericCoins, t::kGenericPictureBack);
    // Any hairstyle she likes: a big star instead of a picture.
    generic->picture->sprite = IconSprite(Icon::Star, static_cast<int>(t::kWishPicture * 0.8f), ui::kPink);
    // Both hue ranges run from 0 to 1, the full span, so the generic wish asks for no particular
    // colour.
    generic->minColorHue1 = 0;
    generic->maxColorHue1 = 1;
    generic->minColorHue2 = 0;
    generic->maxColorHue2 = 1;
    c.genericWish = generic;
    // A quest's card takes the same place; quests fill it in.
    Node* quest = UiElement(holder, "QuestCard", {0.5f, 0.5f}, {0, 0}, t::kWishCardSize);
    // Stays empty and inactive here; the controller gets the bare node, without a Wish.
    quest->SetActive(false);
    c.questCard = quest;
}

// The skeleton and its animator controller share one node, which is returned so that
// BuildWinScreen can switch it off once the screen is put together. The skeleton is found by name,
// so RegisterWinScreenSkeletons has to run earlier.
Node* StarPanel(Node* screen, hairsalon::HairstyleWishController& c) {
    Node* panel = UiElement(screen, "WinScreenStars", {0.5f, 0.5f}, t::kPanelPosition, {10, 10});
    panel->AddComponent<engine::SkeletonAnimation>(engine::SkeletonAnimation::Settings{
        .skeletonData = kStarPanelSkeleton, .skins = {}, .loop = false, .mixDuration = 0, .inCanvas = true});
    c.winScreenAnimatorController = panel->AddComponent<hairsalon::WinScreenAnimatorController>();
    return panel;
}

// Returns nothing, because the pile's node can be reached through coinsAnimation; BuildWinScreen
// uses that path to hide the pile and to aim the flying coins.
void CoinPile(Node* screen, hairsalon::HairstyleWishController& c) {
    Node* pile = UiElement(screen, "WinScreenCoins", {0.5f, 0.5f}, t::kPilePosition, {10, 10});
    c.coinsAnimation = pile->AddComponent<engine::SkeletonAnimation>(engine::SkeletonAnimation::Settings{
        .skeletonData = kCoinPileSkeleton, .skins = {}, .loop = false, .mixDuration = 0, .inCanvas = true});
}

void CoinsBar(Node* screen, hairsalon::HairstyleWishController& c) {
    Node* bar = UiElement(screen, "CoinsBar", {0.5f, 0.5f}, t::kCoinsBarPosition, t::kCoinsBarSize);
    UiImage(bar, CardSprite(static_cast<int>(t::kCoinsBarSize.x), static_cast<int>(t::kCoinsBarSize.y),
                            {255, 255, 255, 255}, 60))
        ->raycastTarget = false;
    Node* coin = UiElement(bar, "CoinIcon", {0.5f, 0.5f}, {-110, 2}, {96, 96});
    UiImage(coin, IconSprite(Icon::Coin, 96, {255, 255, 255, 255}))->raycastTarget = false;
    c.coinsAmountText = UiLabel(bar, "CoinsAmount", "0", {0.5f, 0.5f}, {50, 0}, {220, 110}, t::kCoinsFont, ui::kInk);
    c.coinsBar = bar;
    // The controller keeps both the bar and its text, so the amount can be set while the bar is
    // still inactive.
    bar->SetActive(false);
}

// Collect, the offer to double, and once collected the ways on.
void WinButtons(Node* screen, hairsalon::HairstyleWishController& c) {
    // Copied into the collect and double-coins listeners; the photo and map buttons do not need
    // the controller.
    engine::Ref<hairsalon::HairstyleWishController> controller(&c);
    Node* collect = UiElement(screen, "CollectHolder", {0.5f, 0.5f}, t::kCollectPosition,
                              {t::kCollectButton, t::kCollectButton});
    UiButton(collect, "CollectButton", {0.5f, 0.5f}, {0, 0}, t::kCollectButton, ui::kYellow, Icon::Coin, [controller] {
        if (auto* x = controller.get()) x->CollectReward();
    });
    // Tween 1 takes it away once collected.
    c.collectButtonAnimator = AddPopTweens(*collect, 0);
    // The controller gets the holder, not the button inside it. The holder also carries the pop
    // tweens, so activating and scaling act on the same node.
    c.collectButton = collect;
    // Collect is hidden by being inactive and keeps its full scale, unlike the photo and map
    // holders, which stay active at scale zero.
    collect->SetActive(false);

    // The offer slides up beside the pile the first time Collect is pressed.
    Node* offer = UiElement(screen, "DoubleCoinsOffer", {0.5f, 0.5f}, t::kOfferHidden, t::kOfferSize);
    UiImage(offer, CardSprite(static_cast<int>(t::kOfferSize.x), static_cast<int>(t::kOfferSize.y),
                              {255, 250, 235, 255}, 56));
    UiLabel(offer, "Times2", "x2", {0.5f, 1}, {0, -70}, {200, 100}, 80, ui::kInk)->raycastTarget = false;
    c.doubleCoinsPanel = AddSlideTweens(*offer, {.hidden = {t::kOfferHidden.x, t::kOfferHidden.y, 0},
                                                 .shown = {t::kOfferShown.x, t::kOfferShown.y, 0},
                                                 .duration = 0.45f,
                                                 .hideEase = engine::Ease::InBack,
                                                 .showEase = engine::Ease::OutBack,
                                                 .doNotWaitForComplete = true});
    // This field holds just the button, while doubleCoinsPanel drives the whole offer, so the
    // button can be handled apart from the panel around it.
    c.doubleCoinsAdObject =
        UiButton(offer, "DoubleCoinsButton", {0.5f, 0}, {0, 100}, ui::kButton, ui::kMint, Icon::Play, [controller] {
            if (auto* x = controller.get()) x->DoubleCoinsRewardForAd();
        });

    // Tween 0 brings them in once the coins are collected, tween 1 keeps them away.
    Node* photo = UiElement(screen, "TakePhotoHolder", {0.5f, 0.5f}, t::kHomePosition, {t::kLeaveButton, t::kLeaveButton});
    UiButton(photo, "TakePhotoButton", {0.5f, 0.5f}, {0, 0}, t::kLeaveButton, ui::kBlue, Icon::Photo, [] {
        // The photo shoot is a mode of the same salon, with the hair just made.
        hairsalon::GameManager::SelectStartingAction("Photoshoot");
        // The starting action is chosen before the load is requested, so it is already in place
        // when the scene comes up. With no ScenesManagement instance, nothing loads.
        if (auto* s = hairsalon::ScenesManagement::Instance()) s->LoadAnySceneAsync("HairstylingScene");
    });
    c.takePhotoButton = AddPopTweens(*photo, 0);
    Node* map = UiElement(screen, "GoToMapHolder", {0.5f, 0.5f}, t::kMapPosition, {t::kLeaveButton, t::kLeaveButton});
    UiButton(map, "GoToMapButton", {0.5f, 0.5f}, {0, 0}, t::kLeaveButton, ui::kMint, Icon::Map, GoTo("ProgressScene"));
    c.goToProgressMapButton = AddPopTweens(*map, 0);
    // Scale zero matches the end of tween 1, so both holders begin in their hidden state and tween
    // 0 can grow them from there.
    for (Node* n : {photo, map}) n->transform().SetLocalScale({0, 0, 1});
}

void BuildWinScreen(Node* canvas, hairsalon::HairstyleWishController& c) {
    // Tween 1 shows it (its shade fades in); it holds everything above the salon.
    Node* screen = UiElement(canvas, "WinScreen", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    // The shade is the screen's own image, so the children added later draw over it. It starts at
    // alpha 0, the value tween 0 returns to, and tween 1 takes it to 0.45.
    engine::Image* shade = UiImage(screen, CardSprite(32, 32, {60, 30, 90, 255}, 0));
    shade->color.a = 0;
    auto* show = screen->AddComponent<TweenAnimator>();
    show->data.resize(2);
    for (size_t i = 0; i < 2; ++i) {
        show->data[i].changeAlpha = true;
        show->data[i].alpha = i == 1 ? 0.45f : 0;
        show->data[i].duration = 0.4f;
        show->data[i].doNotWaitForComplete = true;
    }
    c.questFinishScreen = show;
    // Stars, pile, bar and buttons are added in this order, which is also their order from back to
    // front.
    Node* panel = StarPanel(screen, c);
    CoinPile(screen, c);
    CoinsBar(screen, c);
    WinButtons(screen, c);
    // The stars and the pile are switched off only after the parts are built and handed to the
    // controller, which can still reach them through its fields.
    panel->SetActive(false);
    c.coinsAnimation->node().SetActive(false);

    // Coins leap from the pile to the wallet when collected.
    Node* flight = UiElement(canvas, "FlyingCoins", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto* coins = flight->AddComponent<hairsalon::FlyingCoins>();
    coins->coinSprite = IconSprite(Icon::Coin, 96, {255, 255, 255, 255});
    // Relies on CoinPile having set coinsAnimation above.
    coins->source = c.coinsAnimation->node().GetComponent<engine::RectTransform>();
    // The wallet must already be on the canvas under this name; otherwise the target is left
    // unset.
    if (Node* wallet = canvas->FindChild("CoinsBox")) coins->target = wallet->GetComponent<engine::RectTransform>();
    c.flyingCoins = coins;
    // Shown, the shade takes the taps meant for the salon behind it.
    shade->raycastTarget = false;
    // Only tween 1 fires a begin event. The event list is sized like the tween list, so slot 1
    // belongs to the showing tween and slot 0 stays empty.
    show->data[1].performBeginEvent = true;
    show->customBeginEvents.resize(2);
    engine::Ref<engine::Image> shadeRef(shade);
    show->customBeginEvents[1].push_back([shadeRef] {
        if (engine::Image* s = shadeRef.get()) s->raycastTarget = true;
    });
}

// The button named `name` anywhere under `root`.
engine::Button* FindButton(Node* root, const std::string& name) {
    // Searches depth first, starting with the root itself. A node with the right name ends the
    // search of its own branch even when it has no Button: the result is then null, its children
    // are not looked at, and the search moves on to its siblings.
    if (root->name == name) return root->GetComponent<engine::Button>();
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::Button* b = FindButton(root->GetChild(i), name)) return b;
    return nullptr;
}

}  // namespace

// Reuses the "Salon" root if there is one and creates it otherwise, so it does not depend on who
// builds that node first. Each call adds the three components anew, so it should run once per
// scene.
void BuildJudging(engine::Scene& scene) {
    Node* salon = scene.FindRoot("Salon");
    if (!salon) salon = scene.CreateNode("Salon");
    salon->AddComponent<hairsalon::HairstyleStatsGatherer>();
    auto* inspector = salon->AddComponent<hairsalon::HairstyleStatsInspector>();
    inspector->maxPointsOffset = w::kMaxPointsOffset;
    inspector->minCorrectColorPercentage = w::kMinCorrectColorPercentage;
    salon->AddComponent<hairsalon::HairstylesCounter>();
}

// Needs the tool bars and the wallet to be on the canvas already, because both are looked up by
// name and a missing one is skipped silently. The skeletons are registered first, since the win
// screen's animations refer to them by name.
void BuildWishAndWinScreen(engine::Scene& scene, Node* canvas) {
    RegisterWinScreenSkeletons();
    Node* node = scene.CreateNode("HairstyleWishController");
    auto* c = node->AddComponent<hairsalon::HairstyleWishController>();
    // Without a "Salon" root the controller's inspector is not assigned here.
    if (Node* salon = scene.FindRoot("Salon")) c->inspector = salon->GetComponent<hairsalon::HairstyleStatsInspector>();
    // Above the card on the table and the tools; the win screen above it all.
    Node* globalParent = UiElement(canvas, "WishCardGlobal", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    engine::Ref<hairsalon::HairstyleWishController> controller(c);
    // Added to the canvas before the card table, so an open card draws over this button.
    UiButton(canvas, "FinishHairstyleButton", {1, 0}, {-ui::kMargin - t::kFinishButton - 20, ui::kMargin + 20},
             t::kFinishButton, ui::kPink, Icon::Star, [controller] {
                 if (auto* x = controller.get()) x->PrepareWinScreen();
             });
    BuildWishCard(canvas, globalParent, *c);
    // Opening another tool bar puts an open card back on the table: the texture bar reaches under it.
    for (const char* tab : {"StandardTools", "TextureTools", "ShampooTools"})
        if (engine::Button* b = FindButton(canvas, tab)) b->AddListener([controller] {
                if (auto* x = controller.get()) x->CloseWishCard();
            });
    // The global parent comes after the table, so a card lifted into it draws above.
    globalParent->SetSiblingIndex(canvas->childCount() - 1);
    BuildWinScreen(canvas, *c);
}

}  // namespace content
