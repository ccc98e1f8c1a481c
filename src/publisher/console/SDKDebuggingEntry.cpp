/*
 * Drives the switch of one SDK channel. Init loads the stored state and Toggle flips and stores
 * it, and both call Show to paint the button. Toggle then applies the state to the log rows
 * already made, while rows made later look up isEnabled through instances(), so an entry counts
 * for them only after Init.
 */
#include "src/publisher/console/SDKDebuggingEntry.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/console/SDKDebuggingLogEntry.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {
namespace {
std::vector<SDKDebuggingEntry*>& List() {
    static std::vector<SDKDebuggingEntry*> list;
    return list;
}
SDKDebug::ServiceName Channel(int filter) { return static_cast<SDKDebug::ServiceName>(filter); }
}  // namespace

const std::vector<SDKDebuggingEntry*>& SDKDebuggingEntry::instances() { return List(); }

void SDKDebuggingEntry::Init(int channel) {
    filter = channel;
    // A repeated Init keeps the entry's place and does not list it twice.
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
    if (engine::Text* title = textTitle.get()) title->text = std::string(SDKDebug::Name(Channel(filter)));
    // Only a stored 1 means on; a channel with nothing stored starts off.
    isEnabled = SavedData::GetInt(SDKDebug::EnabledKey(Channel(filter)), 0) == 1;
    Show();
    // The button is hooked once, since two listeners would flip the switch and flip it straight
    // back.
    if (!hooked_ && btn) {
        hooked_ = true;
        engine::Ref<SDKDebuggingEntry> self(this);
        btn->AddListener([self] {
            if (SDKDebuggingEntry* e = self.get()) e->Toggle();
        });
    }
}

void SDKDebuggingEntry::Toggle() {
    isEnabled = !isEnabled;
    SavedData::SetInt(SDKDebug::EnabledKey(Channel(filter)), isEnabled ? 1 : 0);
    Show();
    // Rows are matched by number: switching channel 3 on activates the hidden rows marked 3 and
    // leaves those marked 4 alone.
    for (SDKDebuggingLogEntry* line : SDKDebuggingLogEntry::instances())
        if (line->filter == filter && line->node().activeSelf() != isEnabled) line->node().SetActive(isEnabled);
}

void SDKDebuggingEntry::Show() {
    if (engine::Text* label = textButton.get()) label->text = isEnabled ? ENABLED_TEXT : DISABLED_TEXT;
    if (engine::Image* image = img.get()) image->color = isEnabled ? enabled_color : disabled_color;
}

SDKDebuggingEntry::~SDKDebuggingEntry() {
    // New log rows read each listed entry, so a destroyed one must not stay in the list.
    auto& list = List();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
}

}  // namespace hairsalon
