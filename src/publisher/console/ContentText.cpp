/*
 * Queues rows of text in a ring and turns them into scene nodes later. NewRow claims a slot in
 * pending_, and Flush passes the slots, oldest first, to MakeRow, which gets a node from TakeRow
 * and fills it. Update flushes and then trims, so a lowered rows_limit also shortens the list
 * already made.
 */
#include "src/publisher/console/ContentText.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/publisher/console/LogEntry.h"
#include "src/publisher/console/SDKDebuggingLogEntry.h"

namespace hairsalon {

// The returned string lies inside pending_, so the caller must finish writing before the next
// NewRow, which may move the elements or reuse the slot.
std::string& ContentText::NewRow(int color, int filter) {
    const size_t capacity = Capacity();
    if (pendingCount_ == pending_.size() && pending_.size() < capacity) {
        // Grows only while nothing wraps round: the oldest queued row stays first.
        std::rotate(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(pendingStart_), pending_.end());
        pendingStart_ = 0;
        pending_.emplace_back();
    }
    size_t slot;
    if (pendingCount_ < pending_.size()) {
        slot = (pendingStart_ + pendingCount_) % pending_.size();
        ++pendingCount_;
    } else {
        // A burst longer than the list: the oldest queued line gives way.
        slot = pendingStart_;
        // With a limit of 3 and rows A, B, C waiting, D overwrites A in slot 0 and the start moves
        // to 1, so the flush makes B, C, D.
        pendingStart_ = (pendingStart_ + 1) % pending_.size();
    }
    PendingRow& row = pending_[slot];
    row.text.clear();
    row.color = color;
    row.filter = filter;
    return row.text;
}

void ContentText::AddLog(std::string_view text, int color, int filter) { NewRow(color, filter).assign(text); }

void ContentText::Flush() {
    if (pendingCount_ == 0) return;
    // The ring may hold more than the limit allows now (it was lowered): only the newest are made.
    const size_t skip = pendingCount_ > Capacity() ? pendingCount_ - Capacity() : 0;
    // With 50 rows waiting and a limit now of 20, skip is 30 and rows 30 to 49 are made.
    for (size_t i = skip; i < pendingCount_; ++i) MakeRow(pending_[(pendingStart_ + i) % pending_.size()]);
    pendingStart_ = 0;
    pendingCount_ = 0;
}

engine::Node* ContentText::TakeRow() {
    engine::RectTransform* list = transform_content_list.get();
    if (!list) return nullptr;
    engine::Node& parent = list->node();
    if (parent.childCount() >= static_cast<int>(Capacity())) {
        engine::Node* oldest = parent.GetChild(0);
        // Moving the reused node last keeps child 0 the oldest, which the next call and Trim both
        // rely on.
        oldest->SetSiblingIndex(parent.childCount() - 1);
        return oldest;
    }
    if (row_template.empty()) return nullptr;
    return engine::Resources::Instantiate(row_template, &parent);
}

void ContentText::MakeRow(const PendingRow& queued) {
    engine::Node* row = TakeRow();
    LogEntry* entry = row ? row->GetComponent<LogEntry>() : nullptr;
    engine::Text* label = entry ? entry->text.get() : nullptr;
    if (!label) return;
    label->text = queued.text;
    if (!log_colors.empty()) {
        // With three colours, number 2 gets the third, while 3 and -1 get the first.
        const bool known = queued.color >= 0 && queued.color < static_cast<int>(log_colors.size());
        label->color = log_colors[known ? static_cast<size_t>(queued.color) : 0];
    }
    // The channel mark stays on a node when it is reused, so it is added only once. Init then
    // shows or hides the row by its channel's switch; a row without a channel has no switch and is
    // made active here.
    if (queued.filter >= 0) {
        auto* line = row->GetComponent<SDKDebuggingLogEntry>();
        if (!line) line = row->AddComponent<SDKDebuggingLogEntry>();
        line->Init(queued.filter);
    } else if (!row->activeSelf()) {
        row->SetActive(true);
    }
    // Comes last, because it reads the label's text as the whole text and then cuts the label to
    // the first line.
    entry->Init();
}

int ContentText::rowCount() const {
    engine::RectTransform* list = transform_content_list.get();
    return list ? list->node().childCount() : 0;
}

// The loop counts the children again after each removal, so a child has to leave its parent at
// once; a delayed destruction would never bring the count down.
void ContentText::Trim() {
    engine::RectTransform* list = transform_content_list.get();
    if (!list) return;
    engine::Node& parent = list->node();
    while (parent.childCount() > static_cast<int>(Capacity())) engine::DestroyImmediate(parent.GetChild(0));
}

void ContentText::Update() {
    Flush();
    Trim();
}

}  // namespace hairsalon
