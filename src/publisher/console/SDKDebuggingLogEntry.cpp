/*
 * Ties a log row's visibility to its channel's switch. Init finds the switch among the listed
 * SDKDebuggingEntry rows and sets the node active or inactive, then lists the row so that later
 * toggles reach it.
 */
#include "src/publisher/console/SDKDebuggingLogEntry.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "src/publisher/console/SDKDebuggingEntry.h"

namespace hairsalon {
namespace {
std::vector<SDKDebuggingLogEntry*>& List() {
    static std::vector<SDKDebuggingLogEntry*> list;
    return list;
}
void Unlist(SDKDebuggingLogEntry* entry) {
    auto& list = List();
    if (auto it = std::find(list.begin(), list.end(), entry); it != list.end()) list.erase(it);
}
}  // namespace

const std::vector<SDKDebuggingLogEntry*>& SDKDebuggingLogEntry::instances() { return List(); }

void SDKDebuggingLogEntry::Init(int channel) {
    filter = channel;
    // With several switches of one channel the last decides.
    bool shown = false;
    for (const SDKDebuggingEntry* entry : SDKDebuggingEntry::instances())
        if (entry->filter == filter) shown = entry->isEnabled;
    if (node().activeSelf() != shown) node().SetActive(shown);
    // A reused row leaves its old place and goes to the end, so the order stays oldest first.
    Unlist(this);
    List().push_back(this);
}

// Toggle follows each listed pointer to its node, so a destroyed row must leave the list.
SDKDebuggingLogEntry::~SDKDebuggingLogEntry() { Unlist(this); }

}  // namespace hairsalon
