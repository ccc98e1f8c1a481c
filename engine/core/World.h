#pragma once
// World: the frame loop's view of every live component, in creation order,
// plus the deferred-destroy queue and batched activation (so a scene or a
// template is wired completely before any Awake runs).
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Node;

class World {
public:
    // Frame loop phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FlushDestroyed();

    // While a batch is open, Awake/OnEnable of new or activated components wait
    // until the outermost batch closes.
    static void BeginBatch();
    static void EndBatch();
    struct Batch {
        Batch() { BeginBatch(); }
        ~Batch() { EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static size_t componentCount();
    // Scans every live component (creation order).
    template <class Fn>
    static void ForEachComponent(Fn&& fn) {
        for (Component* c : components())
            if (c) fn(c);
    }

private:
    friend class Node;
    friend class Component;
    friend void Destroy(Node*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(Node*);
    friend void DestroyImmediate(Component*);

    static std::vector<Component*>& components();
    static void Register(Component* c);
    static void Unregister(Component* c);
    static void Activate(Component* c);
    static void Deactivate(Component* c);
    static void RequestDestroy(Object* o);
    static void Compact();

    static inline int batchDepth_ = 0;
    static inline std::vector<ObjectHandle> pendingActivation_;
    static inline std::vector<ObjectHandle> destroyQueue_;
    static inline bool needsCompact_ = false;
};

}  // namespace engine
