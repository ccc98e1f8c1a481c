#pragma once
// The salon's vending machine: a skeleton ("VendingMachine") whose taps play an
// opening "Click_NN", a looping "Click_NN_loop" (the wheel turns, the lights blink)
// and "Click_NN_end" (a treat drops into the tray); "Click_03" pops a gumball out
// of the top with no loop. Its sounds play on its own "Effects" source.
#include "engine/core/Vec3.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kVendingMachineSkeleton = "Props/VendingMachine.skeleton";

void RegisterVendingMachineSkeleton();
// The "VendingMachine" node standing at `position` (its centre), drawn in "Background" from `order` up.
engine::Node* BuildVendingMachine(engine::Scene& scene, engine::Vec3 position, int order);

}  // namespace content
