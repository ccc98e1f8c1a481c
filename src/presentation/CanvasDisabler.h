#pragma once
// CanvasDisabler: ToggleCanvases flips every canvas its scene showed at start, except
// its own and those to avoid (so a panel can hide the rest of the screen and show it
// again). Canvases kept across scenes are not the scene's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace hairsalon {

class CanvasDisabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Canvas>> canvasesToAvoid;
    std::vector<engine::Ref<engine::Canvas>> sceneCanvases;  // remembered at start
    engine::Ref<engine::Canvas> thisCanvas;

    void ToggleCanvases();
    void Start() override;
};

}  // namespace hairsalon
