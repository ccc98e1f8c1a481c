/*
 * Folds a row's text to its first line and opens it again on a press. Init takes the text from the
 * label and Toggle swaps the two stored strings; both set update_size, and the next Update has
 * Resize fit the row's height. Rows enter one static list in Init and leave it in the destructor.
 */
#include "src/publisher/console/LogEntry.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hairsalon {
namespace {
std::vector<LogEntry*>& List() {
    static std::vector<LogEntry*> list;
    return list;
}
void Unlist(LogEntry* entry) {
    auto& list = List();
    if (auto it = std::find(list.begin(), list.end(), entry); it != list.end()) list.erase(it);
}
}  // namespace

const std::vector<LogEntry*>& LogEntry::instances() { return List(); }

void LogEntry::Init() {
    // A reused row is taken out first, so it moves to the end and is listed once.
    Unlist(this);
    List().push_back(this);
    engine::Text* label = text.get();
    if (!label) return;
    full_text = label->text;
    const size_t br = full_text.find('\n');
    // "Failed\nat step 2" gives "Failed"; text without a line break is kept whole.
    short_text.assign(full_text, 0, br == std::string::npos ? full_text.size() : br);
    show_full = false;
    label->text = short_text;
    update_size = true;
    // Init runs again on reused rows. A second listener would toggle twice for one press and leave
    // the row unchanged.
    if (!hooked_ && button) {
        hooked_ = true;
        engine::Ref<LogEntry> self(this);
        button->AddListener([self] {
            if (LogEntry* e = self.get()) e->Toggle();
        });
    }
}

void LogEntry::Toggle() {
    show_full = !show_full;
    if (engine::Text* label = text.get()) label->text = show_full ? full_text : short_text;
    update_size = true;
}

void LogEntry::Update() {
    engine::Text* label = text.get();
    if (!label) return;
    // The list sets the row's width; a new width wraps the text anew.
    if (update_size || label->rectTransform()->size().x != sizedWidth_) Resize();
}

void LogEntry::Resize() {
    engine::Text* label = text.get();
    auto* row = node().GetComponent<engine::RectTransform>();
    if (!label || !row) return;
    // Cleared only once the label and the row are both found, so an earlier return leaves the
    // request for the next frame.
    update_size = false;
    sizedWidth_ = label->rectTransform()->size().x;
    // The label fills the row, so the row takes the label's height.
    const float height = label->wrappedHeight() + HEIGHT_PADDING;
    // A wrapped height of 40 gives a row of 48; an equal height is not set again.
    if (row->size().y != height) row->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

LogEntry::~LogEntry() { Unlist(this); }

}  // namespace hairsalon
