/*
 * Takes components through their life: registration, Awake and OnEnable, Start, the per-frame
 * calls and deferred destruction. Enabled queues a component for Start and enters it in the frame
 * lists, which are sorted by creation order; Run then calls those that have started. User
 * callbacks may create, disable or destroy components at nearly any point, so removals leave null
 * holes that Compact closes later, and queues hold handles that are resolved again before use.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

World::FrameList World::updates_;
World::FrameList World::lateUpdates_;

std::vector<Component*>& World::components() {
    static std::vector<Component*> list;
    return list;
}

size_t World::componentCount() {
    size_t n = 0;
    for (Component* c : components()) n += c ? 1 : 0;
    return n;
}

size_t World::CountStarted(const FrameList& list) {
    size_t n = 0;
    for (const Entry& e : list.entries) n += e.component && e.component->started_ ? 1 : 0;
    return n;
}

size_t World::updatingCount() { return CountStarted(updates_); }
size_t World::lateUpdatingCount() { return CountStarted(lateUpdates_); }

void World::Register(Component* c) {
    auto& list = components();
    c->worldIndex_ = list.size();
    // Unlike worldIndex_, which Compact rewrites, this number stays with the component and is not
    // reused, so the frame lists can sort and search by it.
    c->creationOrder_ = nextOrder_++;
    list.push_back(c);
}

void World::Unregister(Component* c) {
    auto& list = components();
    if (c->worldIndex_ < list.size() && list[c->worldIndex_] == c) {
        // Leaves a hole instead of erasing, so the worldIndex_ of the others stays right and a
        // walk over the list does not shift.
        list[c->worldIndex_] = nullptr;
        needsCompact_ = true;
    }
    // Destroyed without a disable (a scene torn down): no list may keep it.
    LeaveFrameLists(c);
}

std::vector<World::Entry>::iterator World::Find(FrameList& list, uint64_t order) {
    // The binary search works across holes too, because a removed entry keeps its order number.
    return std::lower_bound(list.entries.begin(), list.entries.end(), order,
                            [](const Entry& x, uint64_t o) { return x.order < o; });
}

void World::Insert(FrameList& list, Component* c) {
    auto& e = list.entries;
    auto at = Find(list, c->creationOrder_);
    if (at != e.end() && at->order == c->creationOrder_) {
        at->component = c;  // back in its old place
        return;
    }
    e.insert(at, {c->creationOrder_, c});
    // Tells a running walk that positions have shifted. Refilling a hole above moves nothing and
    // so leaves the version alone.
    ++list.version;
}

void World::Remove(FrameList& list, Component* c) {
    auto at = Find(list, c->creationOrder_);
    if (at == list.entries.end() || at->order != c->creationOrder_) return;
    at->component = nullptr;
    list.hasHoles = true;
}

// Shifts entries without raising the version, so it must not run during a walk in Run.
void World::Sweep(FrameList& list) {
    if (!list.hasHoles) return;
    std::erase_if(list.entries, [](const Entry& e) { return !e.component; });
    list.hasHoles = false;
}

void World::Enabled(Component* c) {
    c->enableCalled_ = true;
    if (!c->started_) pendingStart_.push_back({c->creationOrder_, c->handle()});
    if (c->overridesUpdate_) Insert(updates_, c);
    if (c->overridesLateUpdate_) Insert(lateUpdates_, c);
}

void World::Disabled(Component* c) {
    c->enableCalled_ = false;
    LeaveFrameLists(c);
}

// Only the lists Enabled puts it in.
void World::LeaveFrameLists(Component* c) {
    if (c->overridesUpdate_) Remove(updates_, c);
    if (c->overridesLateUpdate_) Remove(lateUpdates_, c);
}

void World::Activate(Component* c) {
    if (!c->node_->activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        // Kept as a handle, since the component may be destroyed before the batch closes.
        pendingActivation_.push_back(c->handle());
        return;
    }
    ObjectHandle h = c->handle();
    if (!c->awoken_) {
        // Set before the call, so an activation from inside Awake cannot run Awake a second time.
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed or deactivated it.
        if (Object::Resolve(h) != c || !c->node_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        // Comes before OnEnable, so a deactivation from within that callback finds enableCalled_
        // set and runs OnDisable.
        Enabled(c);
        c->OnEnable();
    }
}

void World::Deactivate(Component* c) {
    if (c->enableCalled_) {
        Disabled(c);
        c->OnDisable();
    }
    // Runs even if the component was not enabled, and after OnDisable, so sequences started there
    // are stopped as well.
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
    // In creation order, as a walk over every component would; a Start that enables
    // another component starts it in this same pass.
    while (!pendingStart_.empty()) {
        // New entries go to the emptied list while this one is walked. If the round holds 3 and 8
        // and the Start of 8 enables 5, then 5 starts in the next round, after 8.
        startsRunning_.swap(pendingStart_);
        pendingStart_.clear();
        std::ranges::sort(startsRunning_, {}, &PendingStart::order);
        for (const PendingStart& p : startsRunning_) {
            auto* c = static_cast<Component*>(Object::Resolve(p.handle));
            // Enabling twice before Start queues two entries, and started_ skips the second. One
            // disabled meanwhile is dropped here and queued again by Enabled.
            if (c && !c->started_ && c->enableCalled_) {
                c->started_ = true;
                c->Start();
            }
        }
        startsRunning_.clear();
    }
}

template <class Call>
void World::Run(FrameList& list, Call call) {
    // Index walk in creation order. A component enabled mid-walk is inserted in its
    // place: after an insertion the walk finds its spot again by creation order.
    auto& e = list.entries;
    size_t i = 0;
    while (i < e.size()) {
        Component* c = e[i].component;
        const uint64_t order = e[i].order;
        const uint64_t version = list.version;
        if (c && c->started_ && c->enableCalled_) call(c);
        if (list.version == version) {
            ++i;
        } else {
            // With orders 2, 5, 9 and the walk at 5, inserting 3 moves 5 to index 2. Searching for
            // 6 lands on 9, where a plain increment would call 5 twice.
            i = static_cast<size_t>(Find(list, order + 1) - e.begin());  // the entry after this one
        }
    }
}

void World::RunUpdates() {
    Run(updates_, [](Component* c) { c->Update(); });
}

void World::RunLateUpdates() {
    Run(lateUpdates_, [](Component* c) { c->LateUpdate(); });
}

void World::RequestDestroy(Object* o) {
    // The flag keeps an object from being queued twice.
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
            // Something earlier in the queue may have destroyed this object already.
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
    Sweep(updates_);
    Sweep(lateUpdates_);
    if (!needsCompact_) return;
    auto& list = components();
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        // The index must follow the move, or Unregister would no longer find the component: in A,
        // null, C the last one goes from 2 to 1.
        list[r]->worldIndex_ = w;
        list[w++] = list[r];
    }
    list.resize(w);
    needsCompact_ = false;
}

}  // namespace engine
