/*
 * Hands out foam objects and takes them back, with all_ referring to those in use and those parked
 * alike. Whether a node is active is the sole mark of being parked, so code that switches a foam
 * node off by other means offers it for re-use. Take first drops dead references, then checks the
 * cap, then tries a parked object, and makes a new one last.
 */
#include "src/hair/FoamPool.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "src/hair/FoamScaler.h"

namespace hairsalon {

using engine::Node;

// The extra slot is for the reference DropOneParked empties: it stays in the list until the next
// Prune, while the new object is already appended.
void FoamPool::Awake() { all_.reserve(static_cast<size_t>(std::max(maxAlive, 0)) + 1); }

int FoamPool::alive() const {
    return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](const auto& ref) {
        const FoamScaler* f = ref.get();
        return f && f->node().activeSelf();
    }));
}

int FoamPool::made() const {
    return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](const auto& ref) { return ref.get() != nullptr; }));
}

FoamScaler* FoamPool::Take(const engine::Template& t, engine::Vec3 worldPosition, Node* parent) {
    Prune();
    if (alive() >= maxAlive) return nullptr;
    // The cap may have been set after Awake.
    if (all_.capacity() < static_cast<size_t>(maxAlive) + 1) all_.reserve(static_cast<size_t>(maxAlive) + 1);
    if (FoamScaler* f = Reuse(t.name)) {
        Node& n = f->node();
        if (n.parent() != parent) n.SetParent(parent, false);
        n.transform().SetPosition(worldPosition);
        n.transform().SetEulerAngles({0, 0, 0});
        n.SetActive(true);
        // A new object pops up from its own Awake; one taken back needs this call to pick a new
        // size and start over.
        f->PopUp();
        return f;
    }
    // Fewer than maxAlive are active here, so if that many exist at least one is parked: with 64
    // made and 63 out, the parked one makes room.
    if (made() >= maxAlive) DropOneParked();
    Node* n = engine::Resources::Instantiate(t, worldPosition, {0, 0, 0}, parent);
    FoamScaler* f = n ? n->GetComponent<FoamScaler>() : nullptr;
    if (!f) {
        // A template without a scaler is no foam object.
        if (n) engine::DestroyImmediate(n);
        return nullptr;
    }
    f->type = t.name;
    f->pool = this;
    all_.emplace_back(f);
    return f;
}

void FoamPool::Park(FoamScaler& foam) {
    // Unstuck here, so the next user starts without the old strand point or scalp vertex.
    foam.rbIndex = foam.svIndex = -1;
    foam.node().SetActive(false);
}

FoamScaler* FoamPool::Reuse(std::string_view type) {
    for (const auto& ref : all_)
        if (FoamScaler* f = ref.get(); f && !f->node().activeSelf() && f->type == type) return f;
    return nullptr;
}

void FoamPool::DropOneParked() {
    for (auto& ref : all_)
        if (FoamScaler* f = ref.get(); f && !f->node().activeSelf()) {
            engine::DestroyImmediate(&f->node());
            ref.Reset();
            return;
        }
}

// Objects destroyed with their character (another customer sat down) leave the list.
void FoamPool::Prune() {
    std::erase_if(all_, [](const auto& ref) { return ref.get() == nullptr; });
}

}  // namespace hairsalon
