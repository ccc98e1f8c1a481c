/*
 * Owns a scene's root nodes and decides whether they start active. Nodes created before Activate
 * stay inactive, and Activate then refreshes them in one batch. Roots move between scenes through
 * DetachRoot and AdoptRoot, which hand over ownership.
 */
#include "engine/core/Scene.h"

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(std::string name, bool activated) : name_(std::move(name)), activated_(activated) {}

void Scene::Activate() {
    if (activated_) return;
    // Set before the refresh, so a root created while it runs starts out active.
    activated_ = true;
    World::Batch batch;
    // Indexing with a fresh size() copes with roots appended during the loop, where an iterator
    // could be invalidated.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshActive(true);
}

Scene::~Scene() { Clear(); }

Node* Scene::CreateNode(std::string name) {
    auto node = std::unique_ptr<Node>(new Node());
    node->name = std::move(name);
    node->activeInHierarchy_ = activated_;
    Node* raw = node.get();
    AdoptRoot(std::move(node));
    return raw;
}

Node* Scene::Find(std::string_view name) const {
    std::function<Node*(Node*)> walk = [&](Node* n) -> Node* {
        if (!n->activeInHierarchy()) return nullptr;
        if (n->name == name) return n;
        for (int i = 0; i < n->childCount(); ++i)
            if (Node* f = walk(n->GetChild(i))) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (Node* f = walk(r.get())) return f;
    return nullptr;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name == name) return r.get();
    return nullptr;
}

// Relies on DestroyImmediate taking the root out of roots_; otherwise the loop would not end.
void Scene::Clear() {
    // Last root first, so handlers see a consistent list while it shrinks.
    while (!roots_.empty()) DestroyImmediate(roots_.back().get());
}

// The caller becomes the owner, and dropping the result deletes the node. Null when the node is
// not a root here.
std::unique_ptr<Node> Scene::DetachRoot(Node* node) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == node) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node, int index) {
    node->SetSceneRecursive(this);
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(node));
    else
        roots_.insert(roots_.begin() + index, std::move(node));
}

}  // namespace engine
