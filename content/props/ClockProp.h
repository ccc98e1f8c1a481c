#pragma once
// The salon's cuckoo clock: a skeleton ("Clock") whose pendulum ticks on track 1
// ("tickTock") and whose taps play "Click_01" (the hands spin), "Click_02" (a hop)
// and "Click_03" (the cuckoo comes out), each with its chime.
#include "engine/core/Vec3.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kClockSkeleton = "Props/Clock.skeleton";

// Paints the clock's parts and stores its skeleton (once per run).
void RegisterClockSkeleton();
// The "Clock" node at `position` on the wall, drawn in the "Background" layer from `order` up.
engine::Node* BuildClock(engine::Scene& scene, engine::Vec3 position, int order);

}  // namespace content
