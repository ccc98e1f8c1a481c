#pragma once
// CanvasGroup: settings for a whole UI subtree (its own node included).
#include "engine/core/Component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
public:
    // Multiplies the alpha of every graphic below (and of nested groups), 0..1.
    float alpha = 1.0f;
    // False: buttons, sliders and other controls below ignore the pointer (events still reach
    // event triggers and handlers, as hits do).
    bool interactable = true;
    // False: graphics below take no pointer hits; the pointer passes through to what lies beneath.
    bool blocksRaycasts = true;
    // True: groups above this one do not apply here or below.
    bool ignoreParentGroups = false;

    // Whether the enabled groups on `node` and above it allow interaction (up to one that ignores its parents).
    static bool AllowsInteraction(const Node& node);
    // The product of the enabled groups' alphas on `node` and above it (up to one that ignores its parents).
    static float AlphaAt(const Node& node);
};

}  // namespace engine
