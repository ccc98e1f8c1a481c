#pragma once
// World: the frame loop's view of every live component, in creation order,
// plus the deferred-destroy queue and batched activation (so a scene or a
// template is wired completely before any Awake runs). Only components that
// override Update or LateUpdate are in the per-frame lists, and only while
// enabled on an active node; the rest (bodies, joints, renderers) cost nothing
// per frame.
#include <cstddef>
#include <cstdint>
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
    // Components whose Update / LateUpdate the next frame runs (enabled and started).
    static size_t updatingCount();
    static size_t lateUpdatingCount();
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

    // One per-frame list: components in creation order; a removed entry keeps its
    // place (null) until the end of the frame, so a running walk never shifts.
    struct Entry {
        uint64_t order;
        Component* component;
    };
    struct FrameList {
        std::vector<Entry> entries;
        uint64_t version = 0;  // bumped on every insertion
        bool hasHoles = false;
    };
    static void Enabled(Component* c);
    static void Disabled(Component* c);
    static void LeaveFrameLists(Component* c);
    // The first entry at or after `order`.
    static std::vector<Entry>::iterator Find(FrameList& list, uint64_t order);
    static void Insert(FrameList& list, Component* c);
    static void Remove(FrameList& list, Component* c);
    template <class Call>
    static void Run(FrameList& list, Call call);
    static void Sweep(FrameList& list);
    static size_t CountStarted(const FrameList& list);

    static inline int batchDepth_ = 0;
    static inline std::vector<ObjectHandle> pendingActivation_;
    static inline std::vector<ObjectHandle> destroyQueue_;
    static inline bool needsCompact_ = false;
    static inline uint64_t nextOrder_ = 1;
    static FrameList updates_, lateUpdates_;
    // Enabled and not started yet; the order is kept so sorting resolves no handle.
    struct PendingStart {
        uint64_t order;
        ObjectHandle handle;
    };
    static inline std::vector<PendingStart> pendingStart_, startsRunning_;
};

}  // namespace engine
