#include "src/presentation/CanvasDisabler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace hairsalon {

void CanvasDisabler::Start() {
    thisCanvas = node().GetComponentInParent<engine::Canvas>();
    sceneCanvases.clear();
    // The scene's own canvases that show: never a kept one (the ad overlay lives across
    // scenes) nor one switched off, which the toggle would turn on.
    engine::Scene* scene = node().scene();
    if (!scene) return;
    std::vector<engine::Canvas*> found;
    scene->GetComponentsInRoots<engine::Canvas>(found, false);
    for (engine::Canvas* c : found) sceneCanvases.emplace_back(c);
}

void CanvasDisabler::ToggleCanvases() {
    for (const auto& ref : sceneCanvases) {
        engine::Canvas* c = ref.get();
        if (!c || ref == thisCanvas) continue;
        if (std::find(canvasesToAvoid.begin(), canvasesToAvoid.end(), ref) != canvasesToAvoid.end()) continue;
        c->SetEnabled(!c->enabled());
    }
}

}  // namespace hairsalon
