/*
 * Combines group settings by walking from a node to the root, ending after the first node that has
 * an enabled group ignoring its parents. A node with no groups above it is interactable and has
 * alpha 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (auto& c : n->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            // Only noted here, so the other groups on this same node still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return true;
    }
    return true;
}

float CanvasGroup::AlphaAt(const Node& node) {
    float a = 1.0f;
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (auto& c : n->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            a *= g->alpha;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return a;
}

}  // namespace engine
