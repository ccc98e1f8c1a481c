#pragma once
// Scene: a named set of root nodes. The scene owns its roots; a root owns its subtree.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scene {
public:
    // A scene that is not activated keeps every root inactive (no Awake, no
    // Update) until Activate: that is how a scene loads in the background.
    explicit Scene(std::string name, bool activated = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    Node* GetRoot(int index) const { return roots_[static_cast<size_t>(index)].get(); }
    // A new active root node.
    Node* CreateNode(std::string name);
    // First active node with that name, depth-first.
    Node* Find(std::string_view name) const;
    // The first root with that name, active or not (a scene built in stages has no active
    // node until it is activated).
    Node* FindRoot(std::string_view name) const;
    // The first component of type T under any root, and all of them, in root order
    // (defined in Node.h, which every user of components includes).
    template <class T>
    T* GetComponentInRoots(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInRoots(std::vector<T*>& out, bool includeInactive = false) const;
    // Destroys every root at once.
    void Clear();
    bool activated() const { return activated_; }
    // Wakes every root (Awake/OnEnable run now, in creation order).
    void Activate();

private:
    friend class Node;
    friend class SceneManager;
    friend void DestroyImmediate(Node*);
    std::unique_ptr<Node> DetachRoot(Node* node);
    void AdoptRoot(std::unique_ptr<Node> node, int index = -1);

    std::string name_;
    bool activated_ = true;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
