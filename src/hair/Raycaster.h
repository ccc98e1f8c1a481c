#pragma once
// Raycaster: picks, every frame of a drag, the hair points near the segment the
// finger travelled since the previous frame (squared planar distance against
// `raycastRadius`). The set only grows during a drag; the styling controller
// clears it on every press, the tools clear it as they use it. It runs after the
// controller in the frame, so the press that clears the set is also the first
// frame that picks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "src/hair/HairPointSet.h"

namespace engine {
class Camera;
}

namespace hairsalon {

class HairBehaviourController;

class Raycaster : public engine::Component {
public:
    // Squared distance from the head within which a touch is on the scalp.
    float scalpRadius = 0;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<HairBehaviourController> hbc;

    // The points picked during the current drag (indices into HairStats::activePointsRb).
    static inline HairPointSet closestPoints;
    // Pick threshold, compared with squared distances; each tool sets its own.
    static constexpr float DEFAULT_RAYCAST_RADIUS = 0.6f;
    static inline float raycastRadius = DEFAULT_RAYCAST_RADIUS;
    static inline bool touchingScalp = false;
    engine::Vec2 swipeStart, swipeEnd;

    // Squared distance from `p` to the segment a-b (a segment shorter than 1e-6 counts as a).
    static float SqrDistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);

    void Update() override;

private:
    void FindPoints();
};

}  // namespace hairsalon
