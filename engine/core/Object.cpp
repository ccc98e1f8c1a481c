#include "engine/core/Object.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    // A min-heap: the lowest free slot is reused first, so objects made one after
    // another resolve through neighbouring slots.
    std::vector<uint32_t> freeSlots;
    uint64_t nextId = 1;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

Object::Object() {
    Table& t = table();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        std::pop_heap(t.freeSlots.begin(), t.freeSlots.end(), std::greater<>{});
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot].object = this;
    handle_ = {slot, t.slots[slot].generation};
    instanceId_ = t.nextId++;
}

Object::~Object() {
    Table& t = table();
    Slot& s = t.slots[handle_.slot];
    s.object = nullptr;
    ++s.generation;
    t.freeSlots.push_back(handle_.slot);
    std::push_heap(t.freeSlots.begin(), t.freeSlots.end(), std::greater<>{});
}

Object* Object::Resolve(ObjectHandle h) {
    if (h.slot == 0) return nullptr;
    Table& t = table();
    if (h.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.slot];
    return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace engine
