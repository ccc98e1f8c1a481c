#pragma once
// ToolBar: the salon's three tool bars down the left edge (standard, texture, shampoo)
// with their tabs ("StandardTools", "TextureTools", "ShampooTools"), the supply gauges,
// the colour palette that slides in from the right, the colour spray's particles and
// the refill panel ("RefillForCoins", "RefillForAd", "CloseRefillPanel"). Tool buttons
// are named "Brush", "HairDryer", "HairGrower", "Shower", "Scissors", "Coloring",
// "Texture0" ... "Texture22", "Shampoo1" ... "Shampoo3", "Particles1" ... "Particles3".
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

// Builds it all under `canvas` and wires it to the styling controller of `scene`.
void BuildToolBar(engine::Scene& scene, engine::Node* canvas);

}  // namespace content
