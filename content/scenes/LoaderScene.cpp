// "LoaderScene": the first loading screen. An owl flaps hello while the main
// menu loads behind it; then a bar follows the load to the end.
#include "content/art/Canvas.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/Loader.h"
#include "src/salon/ProgressBar.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Color32;
using engine::Node;

class LoaderMusic : public engine::Component {
public:
    // Asks for the loop at Start rather than while the scene is being built, and does nothing if
    // there is no sounds controller.
    void Start() override {
        if (auto* s = hairsalon::SoundsController::Instance()) s->PlayOnce("LoaderScissorsLoop", true);
    }
};

// Painted back to front with y pointing up: the polygons near y 400 are the ear tufts, and the
// beak comes last, over the belly.
std::shared_ptr<engine::Sprite> OwlSprite() {
    Canvas cv(420, 420);
    const Color32 body{170, 120, 200, 255}, belly{240, 220, 250, 255};
    cv.OutlinedEllipse(210, 190, 160, 175, body, Shade(body, 0.75f), 8);
    cv.Ellipse(210, 150, 100, 110, belly);
    cv.Polygon({{80, 330}, {120, 400}, {150, 320}}, Shade(body, 0.85f));
    cv.Polygon({{340, 330}, {300, 400}, {270, 320}}, Shade(body, 0.85f));
    // The eyes sit 65 either side of the centre line at 210. Both glints shift by -8, so the light
    // seems to come from one side.
    for (float x : {145.0f, 275.0f}) {
        cv.OutlinedEllipse(x, 260, 58, 58, {255, 255, 255, 255}, Shade(body, 0.7f), 6);
        cv.Ellipse(x, 255, 26, 30, t::kInk);
        cv.Ellipse(x - 8, 266, 8, 9, {255, 255, 255, 255});
    }
    cv.Polygon({{190, 215}, {230, 215}, {210, 180}}, t::kYellow);
    return engine::Sprite::Create(cv.ToTexture());
}

void Build(engine::Scene& scene) {
    Node* canvas = UiGameScreen(scene, SoundLayout::Menu("Menu"), "LoaderCanvas", t::kSkyBottom, t::kSkyTop);
    Node* owl = UiElement(canvas, "Owl", {0.5f, 0.5f}, {0, 90}, {420, 420});
    UiImage(owl, OwlSprite());

    // The owl flaps and bobs; its state name is what the loader waits out.
    auto flap = engine::AnimationClip::Create("owl_full_4", t::kOwlSeconds);
    // The last key brings the owl upright as the clip ends. It uses kOwlSeconds while the others
    // are fixed, so that constant must stay above 1.35 to keep the keys in order.
    flap->AddTrack(engine::AnimatedProperty::LocalEuler, "Owl").keys = {
        {0, {0, 0, -8}}, {0.45f, {0, 0, 8}}, {0.9f, {0, 0, -8}}, {1.35f, {0, 0, 8}}, {t::kOwlSeconds, {0, 0, 0}}};
    flap->AddTrack(engine::AnimatedProperty::LocalScale, "Owl").keys = {
        {0, {0.2f, 0.2f, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {0.6f, {1, 1, 1}}};
    auto* anim = canvas->AddComponent<engine::Animator>();
    anim->AddState("owl_full_4", flap);
    anim->AddState("Idle");
    // With no conditions listed, the end of the clip is what triggers the change: one full pass,
    // 1.8 s, then the clipless Idle.
    anim->AddTransition({"owl_full_4", "Idle", {}, true, 1.0f});

    Node* holder = UiElement(canvas, "ProgressBarHolder", {0.5f, 0.5f}, {0, -260}, {960, 110});
    UiImage(holder, CardSprite(960, 110, {255, 255, 255, 255}, 44));
    // Smaller than the 960 by 110 holder, so a white rim of 30 stays visible at each end.
    Node* fill = UiElement(holder, "Fill", {0.5f, 0.5f}, {0, 2}, {900, 60});
    auto* fillImage = UiImage(fill, CardSprite(900, 60, t::kPink, 26));
    // Filled reveals part of the sprite instead of squeezing it, so the rounded end keeps its
    // shape at low percentages.
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* label = UiLabel(holder, "Percent", "0%", {0.5f, 0.5f}, {0, 0}, {300, 80}, 44, t::kInk);
    auto* bar = holder->AddComponent<hairsalon::ProgressBar>();
    bar->fillImage = fillImage;
    bar->label = label;

    // Wired last because it needs the holder, the bar and the animator made above.
    auto* loader = scene.CreateNode("Loader")->AddComponent<hairsalon::Loader>();
    loader->progressBarHolder = holder;
    loader->progressBar = bar;
    loader->animator = anim;
    scene.CreateNode("LoaderMusic")->AddComponent<LoaderMusic>();
}
}  // namespace

void RegisterLoaderScene() { engine::SceneManager::Register("LoaderScene", Build); }

}  // namespace content
