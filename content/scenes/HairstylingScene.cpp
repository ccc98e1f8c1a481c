// "HairstylingScene": the salon. The customer sits in the chair with her saved
// hair; the tool bar runs down the left edge, the coin counter sits top left,
// the map and the gallery one tap away.
#include <string>

#include "content/art/SalonChair.h"
#include "content/art/SceneArt.h"
#include "content/props/ClockProp.h"
#include "content/props/VendingMachineProp.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/HairstyleAuthoring.h"
#include "content/scenes/HairstylingSceneTuning.h"
#include "content/scenes/SalonModes.h"
#include "content/scenes/SalonShop.h"
#include "content/scenes/SalonStyling.h"
#include "content/scenes/SalonWish.h"
#include "content/scenes/SalonThemes.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/ToolBar.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/decor/DressUpController.h"
#include "src/hair/HairStats.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/CharacterLoader.h"
#include "src/salon/HairstylePreparationController.h"
#include "src/salon/ThemeController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/player/PlayerControllerWrapper.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {
namespace t = salon_tuning;
namespace ui = scenes_tuning;
using engine::Color32;
using engine::Node;

void BuildRoom(engine::Scene& scene) {
    AddMainCamera(scene, t::kWallTop);
    BuildSalonDecor(scene);
    Node* chair = scene.CreateNode("Chair");
    const engine::Vec3 seat{t::kCharacterPosition.x, t::kCharacterPosition.y - 1.5f, 0};
    chair->transform().SetLocalPosition(seat);
    auto* sprite = AddSprite(*chair, SalonChairTexture(t::kChair), "Background", 1);
    // The same chair in every theme; a tall customer lowers it in the theme she gets.
    auto* places = chair->AddComponent<hairsalon::ThemeProperties>();
    for (int i = 0; i < hairsalon::ThemeController::THEME_COUNT; ++i) {
        hairsalon::ThemeData& place = places->Field(hairsalon::ThemeController::ThemeFromInt(i));
        place.sprite = sprite->sprite;
        place.position = seat;
    }
}

// The tappable props on the wall and the floor.
void BuildProps(engine::Scene& scene) {
    BuildClock(scene, t::kClockPosition, t::kPropsOrder);
    BuildVendingMachine(scene, t::kVendingMachinePosition, t::kPropsOrder);
}

void BuildCustomer(engine::Scene& scene) {
    Node* salon = scene.CreateNode("Salon");
    auto* stats = salon->AddComponent<hairsalon::HairStats>();
    auto* loader = scene.CreateNode("CharacterLoader")->AddComponent<hairsalon::CharacterLoader>();
    loader->hairStats = stats;
    loader->charactersParent = scene.CreateNode("CharactersParent");
    loader->charactersParent->transform().SetLocalPosition(t::kCharacterPosition);
    // Her place on the quest finish screen, which grows in when she arrives.
    Node* win = scene.CreateNode("WinCharacter");
    win->transform().SetLocalPosition(t::kWinCharacterPosition);
    auto* grow = win->AddComponent<hairsalon::TweenAnimator>();
    grow->data.resize(2);
    grow->data[1].changeScale = true;
    grow->data[1].duration = 0.5f;
    grow->data[1].easeType = engine::Ease::OutBack;
    loader->winCharacterParent = win;
    BuildJudging(scene);
    // What the dress-up mode calls to change her outfit.
    scene.CreateNode("DressUpController")->AddComponent<hairsalon::DressUpController>();
}

// Coins top left, with a pulse for "Show"; the offer of coins for an ad.
void BuildWallet(Node* canvas) {
    Node* box = UiElement(canvas, "CoinsBox", {0, 1}, {250, -90}, {380, 130});
    UiImage(box, CardSprite(380, 130, {255, 255, 255, 255}, 56));
    Node* coin = UiElement(box, "CoinIcon", {0.5f, 0.5f}, {-120, 4}, {96, 96});
    UiImage(coin, IconSprite(Icon::Coin, 96, {255, 255, 255, 255}));
    auto* amount = UiLabel(box, "PlayerMoneyAmount", "0", {0.5f, 0.5f}, {50, 2}, {230, 100}, 64, ui::kInk);
    auto pulse = engine::AnimationClip::Create("Pulse", 0.4f);
    pulse->AddTrack(engine::AnimatedProperty::LocalScale).keys = {
        {0, {1, 1, 1}}, {0.15f, {1.35f, 1.35f, 1}}, {0.4f, {1, 1, 1}}};
    auto* anim = amount->node().AddComponent<engine::Animator>();
    anim->AddState("Idle");
    anim->AddState("Pulse", pulse);
    anim->AddTransition({"", "Pulse", {{engine::AnimatorCondition::Kind::Trigger, "Show"}}});
    anim->AddTransition({"Pulse", "Idle", {}, true, 1.0f});

    // Entry 1 shows the offer (slides in), entry 0 hides it.
    Node* offer = UiElement(canvas, "AddCoinsForAdPanel", {0.5f, 0.5f}, {0, -1400}, {700, 460});
    offer->tag = "AddCoinsForAd";
    UiImage(offer, CardSprite(700, 460, {255, 250, 235, 255}, 70));
    auto* tweens = AddSlideTweens(*offer, {.hidden = {0, -1400, 0},
                                           .shown = {0, 0, 0},
                                           .duration = 0.6f,
                                           .hideEase = engine::Ease::InBack,
                                           .showEase = engine::Ease::OutBack,
                                           .doNotWaitForComplete = true,
                                           .raiseWhenShown = true});
    auto* wallet = offer->AddComponent<hairsalon::PlayerControllerWrapper>();
    wallet->adCoinsText = UiLabel(offer, "AdCoinsAmount", "50", {0.5f, 0.5f}, {60, 90}, {300, 110}, 84, ui::kInk);
    Node* bigCoin = UiElement(offer, "OfferCoin", {0.5f, 0.5f}, {-110, 90}, {120, 120});
    UiImage(bigCoin, IconSprite(Icon::Coin, 120, {255, 255, 255, 255}));
    engine::Ref<hairsalon::PlayerControllerWrapper> w(wallet);
    engine::Ref<hairsalon::TweenAnimator> panel(tweens);
    UiButton(offer, "WatchAdForCoinsButton", {0.5f, 0.5f}, {-110, -110}, ui::kButton, ui::kMint, Icon::Play, [w, panel] {
        if (auto* x = w.get()) x->GetMoneyForAd();
        if (auto* p = panel.get()) p->PerformTween(0);
    });
    UiButton(offer, "CloseCoinsOfferButton", {0.5f, 0.5f}, {110, -110}, ui::kButton, ui::kPink, Icon::Back, [panel] {
        if (auto* p = panel.get()) p->PerformTween(0);
    });
    // The plus next to the coins opens the offer; its presses are what "add_money_click_amount" counts.
    UiButton(canvas, "AddCoinsButton", {0, 1}, {500, -90}, 120, ui::kYellow, Icon::Star, [w, panel] {
        if (auto* x = w.get()) x->IncrementAddMoneyClickAmount();
        if (auto* p = panel.get()) p->PerformTween(1);
    });
}

void BuildInterface(engine::Scene& scene) {
    Node* canvas = UiCanvas(scene, "SalonCanvas", 0);
    BuildWallet(canvas);
    // Back sits on the right edge just above the map, where neither the palette nor the coins are.
    AddBackNavigation(scene);
    UiBackButton(canvas, {1, 0.5f}, {-ui::kMargin, t::kBackButtonY}, ui::kSmallButton);
    UiButton(canvas, "MapButton", {1, 0}, {-ui::kMargin, ui::kMargin}, ui::kButton, ui::kMint, Icon::Map,
             GoTo("ProgressScene"));
    UiButton(canvas, "GalleryButton", {1, 1}, {-ui::kMargin, -ui::kMargin}, ui::kButton, ui::kBlue, Icon::Gallery,
             GoTo("GalleryScene"));
    BuildToolBar(scene, canvas);
    BuildWishAndWinScreen(scene, canvas);
    Node* loader = scene.FindRoot("CharacterLoader");
    BuildSeats(scene, canvas, loader ? loader->GetComponent<hairsalon::CharacterLoader>() : nullptr);
}

void BuildSingletonsAndSounds(engine::Scene& scene) {
    AddGameSingletons(scene);
    AddSceneSounds(scene, SoundLayout::Salon("Hairstyling"));
}
}  // namespace

void RegisterHairstylingScene() {
    // Built in steps, so the overlay's bar moves while the salon loads.
    engine::SceneManager::RegisterStaged("HairstylingScene",
                                         {BuildSingletonsAndSounds, BuildRoom, BuildProps, BuildCustomer, BuildStyling,
                                          BuildInterface, BuildSalonModes});
    // The authoring copy: the same salon, so examples are captured where they are judged.
    engine::SceneManager::RegisterStaged(hairsalon::HairstylePreparationController::AUTHORING_SALON,
                                         {BuildSingletonsAndSounds, BuildRoom, BuildProps, BuildCustomer, BuildStyling,
                                          BuildInterface, BuildHairstyleAuthoring});
}

}  // namespace content
