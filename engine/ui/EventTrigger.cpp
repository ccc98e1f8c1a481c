/*
 * Keeps callbacks in type-tagged entries and runs those of one type on request. Handles tells
 * whether the trigger takes part in an event, while Invoke runs just the entries whose type
 * matches exactly, so for a drag type Handles can be true and Invoke still call nothing.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::AddEntry(EventTriggerType type, Callback callback) {
    Entry e;
    e.eventID = type;
    e.callback.AddListener(std::move(callback));
    entries_.push_back(std::move(e));
}

bool EventTrigger::Handles(EventTriggerType type) const {
    for (const Entry& e : entries_) {
        if (e.eventID == type) return true;
        // One drag entry claims all three drag phases: with only an EndDrag entry,
        // Handles(BeginDrag) is true.
        const bool dragType = type == EventTriggerType::Drag || type == EventTriggerType::BeginDrag ||
                              type == EventTriggerType::EndDrag;
        if (dragType && (e.eventID == EventTriggerType::Drag || e.eventID == EventTriggerType::BeginDrag ||
                         e.eventID == EventTriggerType::EndDrag))
            return true;
    }
    return false;
}

void EventTrigger::Invoke(EventTriggerType type, const PointerEventData& eventData) {
    // Copies first: a callback may clear or add entries.
    std::vector<std::function<void(const PointerEventData&)>> calls;
    for (const Entry& e : entries_)
        if (e.eventID == type) calls.insert(calls.end(), e.callback.begin(), e.callback.end());
    for (auto& fn : calls)
        if (fn) fn(eventData);
}

}  // namespace engine
