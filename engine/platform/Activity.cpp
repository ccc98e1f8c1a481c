/*
 * Keeps the addresses of the current owners in one list, so the cover lifts only when the last
 * owner withdraws or a reset empties it.
 */
#include "engine/platform/Activity.h"

#include <algorithm>
#include <vector>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

std::vector<const void*>& owners() {
    static std::vector<const void*> o;
    return o;
}

const bool kResetRegistered = ResetRegistry::Register("Activity", [] { Activity::Reset(); });

}  // namespace

bool Activity::covered() { return !owners().empty(); }

void Activity::SetCovered(const void* owner, bool covering) {
    auto& o = owners();
    auto it = std::find(o.begin(), o.end(), owner);
    // Each owner is listed once, however often it covers, so one uncover call is enough.
    if (covering && it == o.end()) o.push_back(owner);
    if (!covering && it != o.end()) o.erase(it);
}

void Activity::Reset() { owners().clear(); }

}  // namespace engine
