#pragma once
// SalonStyling: what makes the salon playable: the styling controller with its
// tuning, touch picking and tool selection, the shower head and its water, the
// dryer's wind and target, the finger trail, the eyes target, and a tool bar of
// three big buttons ("Brush", "Shower", "HairDryer").
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

// The controller node is named "HairBehaviourController".
void BuildStyling(engine::Scene& scene);
// Tool buttons down the left edge of `canvas`.
void BuildToolBar(engine::Node* canvas);

}  // namespace content
