/*
 * Adds a row of buttons over the salon for stepping through customers and capturing the hair as it
 * stands. The step buttons move the chooser's selected index and reload the scene, while the
 * capture button works through the gatherer on the "Salon" root. That root is looked up once,
 * during the build, so this must run after the step that creates it.
 */
#include "content/scenes/HairstyleAuthoring.h"

#include "content/scenes/GameScenesTuning.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "src/salon/HairstylePicture.h"
#include "src/salon/HairstylePreparationController.h"
#include "src/salon/HairstyleStatsGatherer.h"
#include "src/salon/TestingScenePreparationController.h"

namespace content {
namespace {
namespace ui = scenes_tuning;
using engine::Node;
}  // namespace

void BuildHairstyleAuthoring(engine::Scene& scene) {
    Node* root = scene.CreateNode("HairstylePreparation");
    root->AddComponent<hairsalon::TestingScenePreparationController>();
    auto* chooser = root->AddComponent<hairsalon::HairstylePreparationController>();
    Node* canvas = UiCanvas(scene, "AuthoringCanvas", 50);
    engine::Ref<hairsalon::HairstylePreparationController> c(chooser);
    auto step = [c](int by) {
        return [c, by] {
            hairsalon::HairstylePreparationController* x = c.get();
            // An empty list stops here, which also keeps the modulo below from dividing by zero.
            if (!x || x->options.empty()) return;
            const int n = static_cast<int>(x->options.size());
            // A C++ remainder keeps its sign, hence the added n: with 5 options, -1 from 0 gives
            // -1, then 4.
            x->selected = ((x->selected + by) % n + n) % n;
            x->ReloadScene();
        };
    };
    // Along the top, between the coins and the gallery button, away from the hair.
    UiButton(canvas, "PreviousCharacter", {0.5f, 1}, {-260, -ui::kMargin}, ui::kSmallButton, ui::kLilac, Icon::Back,
             step(-1));
    UiButton(canvas, "NextCharacter", {0.5f, 1}, {260, -ui::kMargin}, ui::kSmallButton, ui::kLilac, Icon::Play, step(1));
    Node* salon = scene.FindRoot("Salon");
    engine::Ref<hairsalon::HairstyleStatsGatherer> gatherer(
        salon ? salon->GetComponent<hairsalon::HairstyleStatsGatherer>() : nullptr);
    UiButton(canvas, "CaptureHairstyleButton", {0.5f, 1}, {420, -ui::kMargin}, ui::kSmallButton, ui::kYellow,
             Icon::Photo, [gatherer] {
                 // The picture is drawn only after the save reports success.
                 if (auto* g = gatherer.get(); g && g->SaveCurrentHairstyleStats())
                     hairsalon::HairstylePicture::Capture(hairsalon::HairstyleStatsGatherer::TEST_HAIRSTYLE_DATA);
             });
}

}  // namespace content
