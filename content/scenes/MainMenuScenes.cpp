// "MainMenuScene" (while the tutorial runs) and "MainMenuScene2" (after it):
// a big play button into the salon; the second menu also opens the map. Back
// (Escape, a phone's back key) on the menu asks before the game closes.
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/DebugConsoleScreen.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/privacy/PrivacyPolicyWrapper.h"
#include "src/salon/BackNavigation.h"
#include "src/salon/ThemeSelectionController.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Node;

class MenuMusic : public engine::Component {
public:
    void Start() override {
        if (auto* s = hairsalon::SoundsController::Instance()) s->PlayWithFadeIn("MenuSoundTrackUrban");
    }
};

// "Leave the game?" without words: a big back arrow over two buttons, stay (play) and leave (back).
// Back again while it shows means stay.
void BuildQuitQuestion(engine::Scene& scene, Node* canvas) {
    Node* panel = UiElement(canvas, "QuitPanel", {0.5f, 0.5f}, {0, t::kQuitHiddenY}, {700, 460});
    UiImage(panel, CardSprite(700, 460, {255, 250, 235, 255}, 70));
    Node* sign = UiElement(panel, "QuitSign", {0.5f, 0.5f}, {0, 100}, {150, 150});
    UiImage(sign, IconSprite(Icon::Back, 150, t::kLilac));
    engine::Ref<hairsalon::TweenAnimator> question(AddSlideTweens(*panel, {.hidden = {0, t::kQuitHiddenY, 0},
                                                                          .shown = {0, 0, 0},
                                                                          .duration = 0.5f,
                                                                          .hideEase = engine::Ease::InBack,
                                                                          .showEase = engine::Ease::OutBack,
                                                                          .doNotWaitForComplete = true,
                                                                          .raiseWhenShown = true}));
    UiButton(panel, "QuitNoButton", {0.5f, 0.5f}, {-130, -110}, t::kButton, t::kMint, Icon::Play, [question] {
        if (auto* q = question.get()) q->PerformTween(0);
    });
    UiButton(panel, "QuitYesButton", {0.5f, 0.5f}, {130, -110}, t::kButton, t::kPink, Icon::Back,
             [] { engine::App::Quit(); });
    if (hairsalon::BackNavigation* nav = SceneBackNavigation(scene))
        nav->onBackAtRoot = [question] {
            if (auto* q = question.get()) q->PerformTween(q->GetCurrentTweenState() == 1 ? 0 : 1);
        };
}

void Build(engine::Scene& scene, bool withMap) {
    Node* canvas = UiGameScreen(scene, SoundLayout::Menu("Menu"), "MenuCanvas", t::kSkyBottom, t::kSkyTop);
    scene.CreateNode("MenuMusic")->AddComponent<MenuMusic>();
    Node* card = UiElement(canvas, "TitleCard", {0.5f, 0.5f}, {0, 250}, {1100, 280});
    UiImage(card, CardSprite(1100, 280, {255, 255, 255, 255}, 70));
    UiLabel(card, "Title", "Hair Salon", {0.5f, 0.5f}, {0, 10}, {1000, 200}, 140, t::kPink);
    for (int i = 0; i < 5; ++i) {
        Node* star = UiElement(canvas, "Star" + std::to_string(i), {0.5f, 0.5f}, {-600.0f + i * 300.0f, 470}, {90, 90});
        UiImage(star, IconSprite(Icon::Star, 90, i % 2 ? t::kYellow : t::kLilac));
    }
    UiButton(canvas, "PlayButton", {0.5f, 0.5f}, {0, -170}, t::kBigButton, t::kPink, Icon::Play, [] {
        hairsalon::GameManager::SelectStartingAction("Hairstyling");
        hairsalon::ThemeSelectionController::SelectRandomTheme();
        GoTo("HairstylingScene")();
    });
    // The grown-ups' corner: the privacy policy.
    Node* parents = UiButton(canvas, "ParentsButton", {0, 1}, {t::kMargin, -t::kMargin}, t::kSmallButton, t::kLilac,
                             Icon::Info, nullptr);
    engine::Ref<hairsalon::PrivacyPolicyWrapper> privacy(parents->AddComponent<hairsalon::PrivacyPolicyWrapper>());
    parents->GetComponent<engine::Button>()->AddListener([privacy] {
        if (auto* p = privacy.get()) p->ShowPrivacyPolicy();
    });
    // The developer console's hidden hotspot: the corner opposite the grown-ups' button.
    AddConsoleHotspot(canvas);
    if (withMap)
        UiButton(canvas, "MapButton", {0.5f, 0.5f}, {380, -170}, t::kButton, t::kMint, Icon::Map,
                 GoTo("ProgressScene"));
    BuildQuitQuestion(scene, canvas);
}
}  // namespace

void RegisterMainMenuScenes() {
    engine::SceneManager::Register("MainMenuScene", [](engine::Scene& s) { Build(s, false); });
    engine::SceneManager::Register("MainMenuScene2", [](engine::Scene& s) { Build(s, true); });
}

}  // namespace content
