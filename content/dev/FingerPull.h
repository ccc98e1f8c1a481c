#pragma once
// FingerPull: a development stand-in for the brush. While the finger is down,
// hair points near it are pulled towards it, harder the closer they are.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody2D;
}

namespace content {

class FingerPull : public engine::Component {
public:
    // Reach of the pull around the finger, world units.
    float radius = 1.2f;
    // Force at the finger itself, Newtons; fades linearly to 0 at `radius`.
    float strength = 60.0f;

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::RigidBody2D>> points_;
};

}  // namespace content
