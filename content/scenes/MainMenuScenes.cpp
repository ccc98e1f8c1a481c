// "MainMenuScene" (while the tutorial runs) and "MainMenuScene2" (after it):
// a big play button into the salon; the second menu also opens the map.
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/presentation/SoundsController.h"
#include "src/publisher/privacy/PrivacyPolicyWrapper.h"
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
    if (withMap)
        UiButton(canvas, "MapButton", {0.5f, 0.5f}, {380, -170}, t::kButton, t::kMint, Icon::Map,
                 GoTo("ProgressScene"));
}
}  // namespace

void RegisterMainMenuScenes() {
    engine::SceneManager::Register("MainMenuScene", [](engine::Scene& s) { Build(s, false); });
    engine::SceneManager::Register("MainMenuScene2", [](engine::Scene& s) { Build(s, true); });
}

}  // namespace content
