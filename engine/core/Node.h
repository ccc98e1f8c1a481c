#pragma once
// Node: a named object in the scene tree. It holds the tree and the transform;
// everything else is a component.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class Node final : public Object {
public:
    // A new active node under `parent`, or a root of the scene being built (the
    // active scene unless a scene builder is running).
    static Node* Create(std::string name, Node* parent = nullptr);
    // Scene-wide look-ups over the active nodes of all loaded scenes.
    static Node* Find(std::string_view name);
    static Node* FindWithTag(std::string_view tag);
    static std::vector<Node*> FindAllWithTag(std::string_view tag);

    ~Node() override;
    // Nodes live in the node pool (see NodePool): one made after another sits next to it.
    static void* operator new(size_t size);
    static void operator delete(void* p);

    std::string name;
    std::string tag = "Untagged";
    // Physics / culling layer, 0..31.
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // --- tree ---
    Node* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const { return children_[static_cast<size_t>(index)].get(); }
    // Child by name; "a/b" walks down. Inactive children are found too.
    Node* FindChild(std::string_view path) const;
    // Re-parents; null makes it a root of its scene. With worldPositionStays the
    // world pose is kept, otherwise the local values are.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Node* ancestor) const;
    // Rises whenever a node is made under a parent, changes parent or goes: caches of
    // walks through the tree (sorting groups, animation targets) compare it.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

    // --- activation ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        // A type that keeps Component's own Update / LateUpdate has no per-frame work.
        raw->overridesUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        raw->overridesLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to `out` in depth-first order, this node first.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // This node or the nearest ancestor with a T.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class World;
    friend class Component;
    friend void DestroyImmediate(Node*);
    friend void DestroyImmediate(Component*);
    Node();

    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    bool ParentActive() const;
    void SetSceneRecursive(Scene* scene);

    Transform transform_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    static inline uint64_t hierarchyVersion_ = 1;
};

template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}

// Destroys at the end of the frame.
void Destroy(Node* node);
void Destroy(Component* component);
// Destroys at once (never from inside the object's own callbacks).
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);

template <class T>
T* Scene::GetComponentInRoots(bool includeInactive) const {
    for (auto& r : roots_)
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Scene::GetComponentsInRoots(std::vector<T*>& out, bool includeInactive) const {
    for (auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
