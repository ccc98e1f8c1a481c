/*
 * Keeps the scene tree: creating, finding, moving, activating and destroying nodes. A parent owns
 * its children through unique_ptr and a scene owns the roots, so moving a node means taking that
 * pointer from one list and handing it to another. activeInHierarchy_ caches the parent's state
 * combined with activeSelf_, and RefreshActive pushes changes down the tree, telling World about
 * each component on the way. Immediate destruction runs the callbacks while the subtree is still
 * whole, then frees it by dropping the owning pointer.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/NodePool.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Depth-first, a node before its children. An inactive node ends the search of its whole branch,
// since nothing below it can be active.
Node* FindIn(Node* n, std::string_view name, bool byTag) {
    if (!n->activeInHierarchy()) return nullptr;
    if ((byTag ? n->tag : n->name) == name) return n;
    for (int i = 0; i < n->childCount(); ++i)
        if (Node* f = FindIn(n->GetChild(i), name, byTag)) return f;
    return nullptr;
}
Node* FindInScenes(std::string_view name, bool byTag) {
    for (Scene* s : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()})
        for (int i = 0; i < s->rootCount(); ++i)
            if (Node* f = FindIn(s->GetRoot(i), name, byTag)) return f;
    return nullptr;
}
void CollectTag(Node* n, std::string_view tag, std::vector<Node*>& out) {
    if (!n->activeInHierarchy()) return;
    if (n->tag == tag) out.push_back(n);
    for (int i = 0; i < n->childCount(); ++i) CollectTag(n->GetChild(i), tag, out);
}
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Node::Node() : transform_(*this) {}

void* Node::operator new(size_t size) { return NodePool::Allocate(size); }
void Node::operator delete(void* p) { NodePool::Free(p); }

Node::~Node() {
    ++hierarchyVersion_;
    // Children first, then own components, newest first.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

Node* Node::Create(std::string name, Node* parent) {
    if (!parent) return SceneManager::BuildTarget().CreateNode(std::move(name));
    auto node = std::unique_ptr<Node>(new Node());
    node->name = std::move(name);
    node->parent_ = parent;
    node->scene_ = parent->scene_;
    // Taken over directly, with no callbacks, because the new node has no components yet.
    node->activeInHierarchy_ = parent->activeInHierarchy_;
    Node* raw = node.get();
    parent->children_.push_back(std::move(node));
    ++hierarchyVersion_;
    return raw;
}

Node* Node::Find(std::string_view name) { return FindInScenes(name, false); }
Node* Node::FindWithTag(std::string_view tag) { return FindInScenes(tag, true); }

std::vector<Node*> Node::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> out;
    for (Scene* s : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()})
        for (int i = 0; i < s->rootCount(); ++i) CollectTag(s->GetRoot(i), tag, out);
    return out;
}

// For "arm/hand" the first pass matches "arm" and leaves "hand"; the second finds no slash,
// matches "hand" and empties the path. An empty path gives null, and "arm/" gives the same node as
// "arm". Among children of equal name the first wins.
Node* Node::FindChild(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur == this ? nullptr : cur);
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle

    // Read before detaching, because the world pose depends on the old chain of parents.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    Vec3 lossy = transform_.lossyScale();

    std::unique_ptr<Node> owned;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
        // Ownership must leave the slot before the erase, or erasing it would delete this node.
        owned = std::move(*it);
        siblings.erase(it);
    } else if (scene_) {
        owned = scene_->DetachRoot(this);
    }
    if (!owned) return;

    parent_ = newParent;
    ++hierarchyVersion_;
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        Scene* target = scene_ ? scene_ : &SceneManager::ActiveScene();
        target->AdoptRoot(std::move(owned));
    }

    transform_.Invalidate();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        // The local scale is the old world scale over the new parent's: 6 under a parent of 2
        // becomes 3. A parent scale of 0 gives 0 on that axis.
        transform_.SetLocalScale({SafeDivide(lossy.x, ps.x), SafeDivide(lossy.y, ps.y), SafeDivide(lossy.z, ps.z)});
    }
    // Comes last so that callbacks see the new parent, scene and pose.
    RefreshActive(ParentActive());
}

int Node::GetSiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
    } else if (scene_) {
        for (int i = 0; i < scene_->rootCount(); ++i)
            if (scene_->GetRoot(i) == this) return i;
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_) {
        auto& siblings = parent_->children_;
        int from = GetSiblingIndex();
        auto owned = std::move(siblings[static_cast<size_t>(from)]);
        siblings.erase(siblings.begin() + from);
        // The index counts positions after the node is taken out. Moving A to 2 in A B C D leaves
        // B C D, then gives B C A D. Negative values go to the front and large ones to the end.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, std::move(owned));
    } else if (scene_) {
        auto owned = scene_->DetachRoot(this);
        scene_->AdoptRoot(std::move(owned), index);
    }
}

// The walk starts at this node, so a node counts as a child of itself.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Kept even under an inactive parent, where RefreshActive then finds nothing to change; the
    // choice takes effect once the parent wakes.
    activeSelf_ = active;
    RefreshActive(ParentActive());
}

bool Node::ParentActive() const {
    if (parent_) return parent_->activeInHierarchy_;
    // A scene still loading in the background holds its roots asleep.
    return !scene_ || scene_->activated();
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk here, as the descendants already derive from it.
    if (now == activeInHierarchy_) return;
    // Set before the callbacks, so they read the new state and a nested SetActive compares against
    // it.
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            World::Activate(c);
        else
            World::Deactivate(c);
        if (activeInHierarchy_ != now) return;  // a callback flipped us again
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the ownership are in place before World is told, so callbacks can reach
    // the node and find the component with GetComponent.
    raw->node_ = this;
    components_.push_back(std::move(c));
    World::Register(raw);
    World::Activate(raw);
}

// ---- destruction ----

void Destroy(Node* node) { World::RequestDestroy(node); }
void Destroy(Component* component) { World::RequestDestroy(component); }


void DestroyImmediate(Component* c) {
    if (!c) return;
    World::Deactivate(c);
    if (c->awoken_) {
        // Cleared before the call, so a nested destroy does not run OnDestroy twice.
        c->awoken_ = false;
        c->OnDestroy();
    }
    Node* n = c->node_;
    auto& list = n->components_;
    // Searched for only after the callbacks, which may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void DestroyImmediate(Node* n) {
    if (!n) return;
    // Disable and destroy callbacks for the whole subtree, then free it.
    std::vector<Node*> stack{n};
    std::vector<Node*> order;
    while (!stack.empty()) {
        Node* cur = stack.back();
        stack.pop_back();
        order.push_back(cur);
        // Pushed last to first, so the first child is popped first: a node with children A and B
        // gives node, A, B, each followed by its own subtree.
        for (int i = cur->childCount() - 1; i >= 0; --i) stack.push_back(cur->GetChild(i));
    }
    // The whole subtree is deactivated before the first OnDestroy, so no OnDestroy runs while a
    // sibling or child is still marked active.
    for (Node* cur : order) {
        cur->activeInHierarchy_ = false;
        for (auto& c : cur->components_) World::Deactivate(c.get());
    }
    for (Node* cur : order)
        for (auto& c : cur->components_)
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
    if (n->parent_) {
        auto& siblings = n->parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [n](auto& p) { return p.get() == n; });
        if (it != siblings.end()) siblings.erase(it);  // frees the subtree
    } else if (n->scene_) {
        auto owned = n->scene_->DetachRoot(n);  // freed here
    }
}

}  // namespace engine
