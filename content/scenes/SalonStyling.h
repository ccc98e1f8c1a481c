#pragma once
// SalonStyling: what makes the salon playable: the styling controller with its
// tuning, touch picking and tool selection, the shower head and its water, the
// dryer's wind and target, the finger trail and the eyes target (the tool bars are
// content/ui/ToolBar).
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

// The controller node is named "HairBehaviourController".
void BuildStyling(engine::Scene& scene);

}  // namespace content
