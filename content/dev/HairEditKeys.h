#pragma once
// HairEditKeys: development keys that change the loaded hair the way the tools
// will, so saving and loading can be tried before the tools exist.
//   C  halves the length factors of every point of the strands under the finger
//   P  dyes the strands under the finger and the scalp around it
#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace content {

class HairEditKeys : public engine::Component {
public:
    // A strand is under the finger when one of its bodies is this close (world units).
    float radius = 1.0f;
    // Factor applied to the length factors by "C".
    float cutFactor = 0.5f;
    // Colour painted by "P", and how far the strands' colours move towards it.
    engine::Color32 dye{84, 196, 226, 255};
    float dyeStrength = 0.85f;

    void Update() override;

private:
    void Cut(engine::Vec2 finger);
    void Paint(engine::Vec2 finger);
};

}  // namespace content
