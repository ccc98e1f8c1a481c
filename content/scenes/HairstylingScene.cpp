// "HairstylingScene": the salon. The customer sits in the chair with her saved
// hair; the tool bar runs down the left edge, the coin counter sits top left,
// the map and the gallery one tap away.
#include <string>

#include "content/art/SceneArt.h"
#include "content/art/Canvas.h"
#include "content/art/SalonChair.h"
#include "content/dev/DevCharacterLoader.h"
#include "content/props/ClockProp.h"
#include "content/props/VendingMachineProp.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/HairstylingSceneTuning.h"
#include "content/scenes/SalonStyling.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "src/hair/HairStats.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/GameManager.h"
#include "src/salon/PlayerControllerWrapper.h"

namespace content {
namespace {
namespace t = salon_tuning;
namespace ui = scenes_tuning;
using engine::Color32;
using engine::Node;

class SalonMusic : public engine::Component {
public:
    void Start() override {
        if (auto* s = hairsalon::SoundsController::Instance()) {
            s->PlayWithFadeIn("HairstylingSoundTrackUrban");
            s->PlayWithFadeIn("AmbienceUrban");
        }
    }
};

// The room: striped wall, three picture frames, a round mirror, a side table with
// bottles, and the floor; 19.2 x 10.8 units at a scale of 5.
std::shared_ptr<engine::Texture> RoomTexture() {
    Canvas cv(384, 216);
    cv.VerticalGradient(t::kWallBottom, t::kWallTop);
    for (int x = 0; x < 384; x += 32) cv.RoundedRect(x, 46, x + 12.0f, 216, 0, t::kStripe);
    cv.RoundedRect(0, 0, 384, 46, 0, t::kFloor);
    cv.RoundedRect(0, 44, 384, 48, 0, Shade(t::kFloor, 0.85f));
    for (int i = 0; i < 3; ++i) {
        float x = 40 + i * 52.0f;
        cv.RoundedRect(x, 150, x + 40, 190, 4, t::kFrame);
        cv.RoundedRect(x + 4, 154, x + 36, 186, 2, Shade(t::kGlass, 0.95f));
    }
    cv.OutlinedEllipse(192, 130, 70, 80, t::kGlass, t::kFrame, 9);
    cv.Ellipse(165, 160, 14, 24, {255, 255, 255, 150});
    cv.RoundedRect(290, 46, 360, 100, 6, t::kTable);
    cv.RoundedRect(286, 96, 364, 104, 3, Shade(t::kTable, 0.8f));
    for (int i = 0; i < 4; ++i) {
        float x = 296 + i * 16.0f;
        cv.RoundedRect(x, 104, x + 11, 124 + (i % 2) * 6.0f, 3, t::kBottles[i]);
        cv.RoundedRect(x + 3, 124 + (i % 2) * 6.0f, x + 8, 130 + (i % 2) * 6.0f, 2, Shade(t::kBottles[i], 0.7f));
    }
    return cv.ToTexture();
}

void BuildRoom(engine::Scene& scene) {
    AddMainCamera(scene, t::kWallTop);
    Node* room = scene.CreateNode("Room");
    room->transform().SetLocalScale({5, 5, 1});
    AddSprite(*room, RoomTexture(), "Background", 0);
    Node* chair = scene.CreateNode("Chair");
    chair->transform().SetLocalPosition({t::kCharacterPosition.x, t::kCharacterPosition.y - 1.5f, 0});
    AddSprite(*chair, SalonChairTexture(t::kChair), "Background", 1);
    scene.CreateNode("SalonMusic")->AddComponent<SalonMusic>();
}

// The tappable props on the wall and the floor.
void BuildProps(engine::Scene& scene) {
    BuildClock(scene, t::kClockPosition, t::kPropsOrder);
    BuildVendingMachine(scene, t::kVendingMachinePosition, t::kPropsOrder);
}

void BuildCustomer(engine::Scene& scene) {
    Node* salon = scene.CreateNode("Salon");
    auto* stats = salon->AddComponent<hairsalon::HairStats>();
    Node* parent = scene.CreateNode("CharactersParent");
    parent->transform().SetLocalPosition(t::kCharacterPosition);
    auto* loader = parent->AddComponent<DevCharacterLoader>();
    loader->characterName = hairsalon::GameManager::selectedCharacterName;
    loader->hairStats = stats;
    // The styling tools move the hair here.
    loader->pullStrength = 0;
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
    auto* tweens = offer->AddComponent<hairsalon::TweenAnimator>();
    tweens->data.resize(2);
    for (int i = 0; i < 2; ++i) {
        tweens->data[static_cast<size_t>(i)].move = true;
        tweens->data[static_cast<size_t>(i)].doNotWaitForComplete = true;
        tweens->data[static_cast<size_t>(i)].duration = 0.6f;
        tweens->data[static_cast<size_t>(i)].easeType = i ? engine::Ease::OutBack : engine::Ease::InBack;
    }
    tweens->data[0].position = {0, -1400, 0};
    tweens->data[1].position = {0, 0, 0};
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
    UiButton(canvas, "MapButton", {1, 0}, {-ui::kMargin, ui::kMargin}, ui::kButton, ui::kMint, Icon::Map,
             GoTo("ProgressScene"));
    UiButton(canvas, "GalleryButton", {1, 1}, {-ui::kMargin, -ui::kMargin}, ui::kButton, ui::kBlue, Icon::Gallery,
             GoTo("GalleryScene"));
    BuildToolBar(canvas);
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
                                          BuildInterface});
}

}  // namespace content
