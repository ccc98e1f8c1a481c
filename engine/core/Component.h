#pragma once
// Component: behaviour attached to a node. Lifecycle, in order:
//   Awake, OnEnable   when created (on an active node) or first activated
//   Start             once, before the first Update
//   Update            every frame while enabled on an active node
//   LateUpdate        after sequences resume
//   OnDisable         when disabled or its node deactivates
//   OnDestroy         when destroyed (only if it was awoken)
// All of a component's sequences stop when its node is deactivated or destroyed.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class Node;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& node() const { return *node_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Runs the sequence at once up to its first wait; it then resumes by the frame loop.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;
    friend void DestroyImmediate(Node*);
    friend void DestroyImmediate(Component*);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    size_t worldIndex_ = 0;
    uint64_t creationOrder_ = 0;
    // Set from the concrete type when added through AddComponent; true otherwise.
    bool overridesUpdate_ = true;
    bool overridesLateUpdate_ = true;
    int sequenceCount_ = 0;
    friend class SequenceScheduler;
};

}  // namespace engine
