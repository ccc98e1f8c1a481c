#pragma once
// The loading overlay that ScenesManagement drives: its animator has the
// triggers "Show" and "Hide" and the float "Progress" (0..1) that fills the bar.
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

engine::Node* BuildLoadingOverlay(engine::Scene& scene);

}  // namespace content
