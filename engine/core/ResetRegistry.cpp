/*
 * Keeps one list of named reset callbacks, filled by Register as statics initialise and replayed
 * by ResetAll in one pass per phase.
 */
#include "engine/core/ResetRegistry.h"

#include <algorithm>

namespace engine {
namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
    ResetRegistry::Phase phase;
};
// Filled while statics initialise, so it must exist before its first use.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

bool ResetRegistry::Register(std::string name, std::function<void()> reset, Phase phase) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    if (it != list.end()) {
        // The entry keeps its place, so registering again changes what runs but not its order
        // within a phase.
        it->reset = std::move(reset);
        it->phase = phase;
    } else {
        list.push_back({std::move(name), std::move(reset), phase});
    }
    return true;
}

void ResetRegistry::ResetAll() {
    // A callback must not register a new name: growing the list could invalidate this loop's
    // iterators.
    for (Phase phase : {Phase::Objects, Phase::State})
        for (const Entry& e : entries())
            if (e.phase == phase) e.reset();
}

std::vector<std::string> ResetRegistry::names() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.name);
    return out;
}

}  // namespace engine
