// "MainMenuScene" (while the tutorial runs) and "MainMenuScene2" (after it): two of the
// customers on a little stage outside the salon, idling and reacting when tapped, a big play
// button that opens the character selection, and on the second menu the map. Back (Escape, a
// phone's back key) closes the selection, or on the menu itself asks before the game closes.
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/scenes/CharacterSelection.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/DebugConsoleScreen.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairStats.h"
#include "src/presentation/ClickListener.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/privacy/PrivacyPolicyWrapper.h"
#include "src/salon/BackNavigation.h"
#include "src/salon/state/CharacterRoster.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Color32;
using engine::Node;

// Where the two stand on the stage either side of the play button (world units; the view is 10
// units tall) and how big.
constexpr int kCast = 2;
constexpr engine::Vec3 kStage[kCast] = {{-5.6f, -2.8f, 0}, {5.6f, -2.8f, 0}};
constexpr float kStageScale = 0.85f;

class MenuMusic : public engine::Component {
public:
    void Start() override {
        if (auto* s = hairsalon::SoundsController::Instance()) s->PlayWithFadeIn("MenuSoundTrackUrban");
    }
};

// A tap on a customer: she jumps, bows or strikes a pose and says so.
class MenuCharacter : public hairsalon::ClickListener {
public:
    void ProcessClick() override {
        auto* animations = GetComponent<hairsalon::DynamicAnimationsController>();
        if (!animations || hairsalon::GameManager::IsPointerOverUiObject()) return;
        struct Reaction {
            const char* name;
            int last;
        };
        static constexpr Reaction kReactions[] = {{"ThankYou", 2}, {"HairGrow", 3}, {"Pose", 4}, {"Colors", 3}};
        const Reaction& r = kReactions[engine::Random::Range(0, 4)];
        animations->Play(r.name, 1, r.last, true);
        // Her own voice for it (the player speaks only the thanks outside the salon).
        std::vector<engine::AudioSource*> lines;
        if (Node* sounds = node().FindChild("Sounds"))
            for (auto* s : sounds->GetComponentsInChildren<engine::AudioSource>(true))
                if (s->node().name.starts_with(r.name)) lines.push_back(s);
        if (!lines.empty() && std::string_view(r.name) != "ThankYou")
            lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))]->Play();
    }
};

// Sky, clouds, bunting over a little round stage.
std::shared_ptr<engine::Texture> StageTexture() {
    static std::shared_ptr<engine::Texture> tex = [] {
        Canvas cv(900, 500);
        cv.VerticalGradient(t::kSkyBottom, t::kSkyTop);
        // Clouds a touch bluer than white: pure white is kept for the menu's own panels and fields.
        for (auto [x, y, r] : {std::tuple{120.0f, 420.0f, 46.0f}, {300.0f, 455.0f, 34.0f}, {640.0f, 430.0f, 50.0f}, {800.0f, 465.0f, 30.0f}})
            for (int k = -1; k <= 1; ++k) cv.Ellipse(x + k * r * 0.9f, y + (k ? 0 : r * 0.35f), r, r * 0.7f, {244, 248, 255, 220});
        // Bunting across the top.
        const Color32 flags[] = {t::kPink, t::kYellow, t::kMint, t::kBlue, t::kLilac};
        for (int i = 0; i < 18; ++i) {
            const float x = 25.0f + i * 50.0f, y = 395.0f - 22.0f * std::sin(i * 0.35f);
            cv.Polygon({{x - 18, y}, {x + 18, y}, {x, y - 38}}, flags[i % 5]);
        }
        // The stage: a wide round floor with a rim, boards and a shadow.
        cv.Ellipse(450, 40, 520, 150, Shade({214, 160, 120, 255}, 0.8f));
        cv.Ellipse(450, 52, 500, 135, {236, 186, 140, 255});
        for (int i = -4; i <= 4; ++i) cv.RoundedRect(440.0f + i * 100, 0, 446.0f + i * 100, 170, 2, {214, 160, 120, 120});
        return cv.ToTexture();
    }();
    return tex;
}

// Customers of the roster, a different choice each visit.
std::vector<std::string> StageCast() {
    std::vector<std::string> names = hairsalon::CharacterRoster::Names(), cast;
    for (int i = 0; i < kCast && !names.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(names.size()));
        cast.push_back(names[static_cast<size_t>(pick)]);
        names.erase(names.begin() + pick);
    }
    return cast;
}

void BuildStage(engine::Scene& scene) {
    Node* backdrop = scene.CreateNode("Stage");
    backdrop->transform().SetLocalScale({2, 2, 1});
    AddSprite(*backdrop, StageTexture(), "Background", 0);
    const std::vector<std::string> cast = StageCast();
    for (size_t i = 0; i < cast.size(); ++i) {
        Node* spot = scene.CreateNode("StageSpot" + std::to_string(i));
        spot->transform().SetLocalPosition(kStage[i]);
        spot->transform().SetLocalScale({kStageScale, kStageScale, 1});
        Node* who = engine::Resources::Instantiate("Characters/" + cast[i], spot);
        if (!who) continue;
        who->name = cast[i];
        // Tapped anywhere on her.
        who->AddComponent<engine::BoxCollider2D>(engine::Vec2{3.4f, 6.6f})->SetOffset({0, 1.2f});
        who->AddComponent<MenuCharacter>();
        // Her strands drawn in the order the salon gives them.
        std::vector<Node*> strands;
        for (auto* s : who->GetComponentsInChildren<hairsalon::HairLayerSwitcher>(true)) strands.push_back(&s->node());
        hairsalon::HairStats::AssignDrawOrders(strands);
    }
}

// "Leave the game?" without words: a big back arrow over two buttons, stay (play) and leave (back).
// Back again while it shows means stay; while the selection shows, Back only closes it.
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
            if (CloseCharacterSelection()) return;
            if (auto* q = question.get()) q->PerformTween(q->GetCurrentTweenState() == 1 ? 0 : 1);
        };
}

void Build(engine::Scene& scene, bool withMap) {
    AddGameSingletons(scene);
    AddSceneSounds(scene, SoundLayout::Menu("Menu"));
    AddMainCamera(scene, t::kSkyTop);
    AddBackNavigation(scene);
    scene.CreateNode("MenuMusic")->AddComponent<MenuMusic>();
    Node* canvas = UiCanvas(scene, "MenuCanvas", 0);
    Node* card = UiElement(canvas, "TitleCard", {0.5f, 0.5f}, {0, 330}, {900, 220});
    UiImage(card, CardSprite(900, 220, {255, 255, 255, 240}, 70));
    UiLabel(card, "Title", "Hair Salon", {0.5f, 0.5f}, {0, 8}, {860, 170}, 118, t::kPink);
    for (int i = 0; i < 4; ++i) {
        Node* star = UiElement(canvas, "Star" + std::to_string(i), {0.5f, 0.5f}, {-560.0f + i * 373.0f, 470}, {80, 80});
        UiImage(star, IconSprite(Icon::Star, 80, i % 2 ? t::kYellow : t::kLilac));
    }
    UiButton(canvas, "PlayButton", {0.5f, 0.5f}, {0, -345}, t::kBigButton, t::kPink, Icon::Play, [] { ShowCharacterSelection(); });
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
        UiButton(canvas, "MapButton", {0.5f, 0.5f}, {380, -345}, t::kButton, t::kMint, Icon::Map, GoTo("ProgressScene"));
    // Over everything else of the menu; its portrait studio comes before the stage, so its
    // sitters' hair is the hair their registry finds.
    BuildCharacterSelection(canvas);
    BuildQuitQuestion(scene, canvas);
    BuildStage(scene);
}
}  // namespace

void RegisterMainMenuScenes() {
    engine::SceneManager::Register("MainMenuScene", [](engine::Scene& s) { Build(s, false); });
    engine::SceneManager::Register("MainMenuScene2", [](engine::Scene& s) { Build(s, true); });
}

}  // namespace content
