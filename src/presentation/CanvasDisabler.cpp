#include "src/presentation/CanvasDisabler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace hairsalon {

void CanvasDisabler::Start() {
    thisCanvas = node().GetComponentInParent<engine::Canvas>();
    sceneCanvases.clear();
    engine::World::ForEachComponent([&](engine::Component* c) {
        if (auto* canvas = dynamic_cast<engine::Canvas*>(c)) sceneCanvases.emplace_back(canvas);
    });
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
