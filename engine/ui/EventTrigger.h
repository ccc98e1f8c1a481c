#pragma once
// EventTrigger: pointer events of its node routed to callbacks configured as entries
// (event type -> callbacks), e.g. a pointer-down entry that plays a press tween and a
// pointer-up entry that plays the release. It takes part in an event only when it has an
// entry of that type, so a trigger with press entries on a button inside a scroll view
// does not stop the view from being dragged.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// The usual numbering.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Component {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<const PointerEventData&> callback;
    };

    // Appends an entry of `type` with one callback.
    void AddEntry(EventTriggerType type, Callback callback);
    void ClearEntries() { entries_.clear(); }
    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }

    // Some entry has this type (for the drag types: any of BeginDrag, Drag, EndDrag).
    bool Handles(EventTriggerType type) const;
    // Calls the callbacks of every entry of `type`, in entry order (what the EventSystem does).
    void Invoke(EventTriggerType type, const PointerEventData& eventData);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
