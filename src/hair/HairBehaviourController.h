#pragma once
// HairBehaviourController: the styling controller's shared state. Only the scalp
// colours live here so far; the controller itself joins with the styling tools.
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/ResetRegistry.h"

namespace hairsalon {

class HairBehaviourController {
public:
    // One colour per vertex of the loaded character's scalp mesh: made by
    // ScalpMeshCreator, replaced when hair is loaded, painted by the tools.
    static inline std::vector<engine::Color32> scalpColors;

private:
    static inline const bool resetRegistered_ =
        engine::ResetRegistry::Register("HairBehaviourController", [] { scalpColors.clear(); });
};

}  // namespace hairsalon
