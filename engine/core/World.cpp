#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

std::vector<Component*>& World::components() {
    static std::vector<Component*> list;
    return list;
}

size_t World::componentCount() {
    size_t n = 0;
    for (Component* c : components()) n += c ? 1 : 0;
    return n;
}

void World::Register(Component* c) {
    auto& list = components();
    c->worldIndex_ = list.size();
    list.push_back(c);
}

void World::Unregister(Component* c) {
    auto& list = components();
    if (c->worldIndex_ < list.size() && list[c->worldIndex_] == c) {
        list[c->worldIndex_] = nullptr;
        needsCompact_ = true;
    }
}

void World::Activate(Component* c) {
    if (!c->node_->activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        pendingActivation_.push_back(c->handle());
        return;
    }
    ObjectHandle h = c->handle();
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed or deactivated it.
        if (Object::Resolve(h) != c || !c->node_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void World::Deactivate(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    SequenceScheduler::StopAll(c);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    if (--batchDepth_ > 0) return;
    // Activation may create more components; those run at once (no batch open).
    auto pending = std::move(pendingActivation_);
    pendingActivation_.clear();
    for (ObjectHandle h : pending)
        if (auto* c = static_cast<Component*>(Object::Resolve(h))) Activate(c);
}

void World::RunStarts() {
    auto& list = components();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && !c->started_ && c->enableCalled_) {
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunUpdates() {
    auto& list = components();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enableCalled_) c->Update();
    }
}

void World::RunLateUpdates() {
    auto& list = components();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enableCalled_) c->LateUpdate();
    }
}

void World::RequestDestroy(Object* o) {
    if (!o || o->destroyRequested_) return;
    o->destroyRequested_ = true;
    destroyQueue_.push_back(o->handle());
}

void World::FlushDestroyed() {
    // Destroying may queue more (OnDestroy handlers); drain until empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectHandle h : queue) {
            Object* o = Object::Resolve(h);
            if (!o) continue;
            if (auto* n = dynamic_cast<Node*>(o))
                DestroyImmediate(n);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyImmediate(c);
        }
    }
    Compact();
}

void World::Compact() {
    if (!needsCompact_) return;
    auto& list = components();
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[r]->worldIndex_ = w;
        list[w++] = list[r];
    }
    list.resize(w);
    needsCompact_ = false;
}

}  // namespace engine
