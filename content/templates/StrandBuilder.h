#pragma once
// StrandBuilder: lays out one strand the way the authoring tool would: the
// strand node with its components, a fresh path and chain, a "Root", and the
// strand's colours stored with it.
#include <string>

#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace engine {
class Node;
}

namespace content {

struct StrandSettings {
    std::string name{};
    engine::Vec3 localPosition{};   // on the parent (the hair pool)
    float scale = 0.6f;             // node scale: sets width and length together
    int anchors = 13;               // rigid points of the chain
    int ribbonPoints = 0;           // ribbon points at full length; 0 keeps the strand's own (48)
    float spacing = 0.35f;          // world units between points before scale
    bool back = false;              // behind the head
    bool braid = false;
    engine::Color32 rootColor{255, 255, 255, 255};
    engine::Color32 tipColor{255, 255, 255, 255};
    int textureType = 0;
    int textureLength = 2;          // 0 short, 1 medium, 2 long
};

// The strand node, already holding its chain; it starts when its parent is active.
engine::Node* BuildStrand(engine::Node& parent, const StrandSettings& s);

}  // namespace content
