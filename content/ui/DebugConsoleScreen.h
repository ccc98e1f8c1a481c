#pragma once
// DebugConsoleScreen: the look of the developer console, as the templates its components
// are built from ("DebugConsole" and its rows), and the hidden hotspot that opens it.
namespace engine {
class Node;
}

namespace content {

void RegisterDebugConsole();
// The console's hotspot ("ActionButton"), invisible, in the top-right corner of `canvas`.
engine::Node* AddConsoleHotspot(engine::Node* canvas);

}  // namespace content
