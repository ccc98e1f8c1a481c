#pragma once
// ContentText: a scrolling list of text rows (the console's versions, logs and SDK lines
// pages). A new row is queued at once, wherever it comes from (a log line may arrive in the
// middle of drawing), and made at the next flush: the console flushes every frame, shown
// or not. The list never holds more than `rows_limit` rows: at the limit the oldest row is
// taken for the new one, and of a burst of lines between two flushes only the newest
// `rows_limit` wait. Queued and made rows reuse their strings, so a steady stream of lines
// allocates nothing once the list is full.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace hairsalon {

class ContentText : public engine::Component {
public:
    // Parent of the rows.
    engine::Ref<engine::RectTransform> transform_content_list;
    // Template of a row: a text label, a button and a LogEntry.
    std::string row_template;
    // Row colours by colour number; a number without a colour gets the first one.
    std::vector<engine::Color> log_colors;
    // At least one row is kept.
    int rows_limit = 50;

    // Queues a row; `filter` 0 or more marks it as a line of that SDK channel.
    void AddLog(std::string_view text, int color, int filter);
    // The text of a new queued row, to be written by the caller (emptied, capacity kept).
    std::string& NewRow(int color, int filter);
    // Makes the queued rows.
    void Flush();
    int rowCount() const;
    int pendingCount() const { return static_cast<int>(pendingCount_); }

    void Update() override;

private:
    struct PendingRow {
        std::string text;
        int color = 0;
        int filter = -1;
    };
    size_t Capacity() const { return rows_limit > 0 ? static_cast<size_t>(rows_limit) : 1; }
    // A row for new text: a new one from the template, or the oldest one at the limit.
    engine::Node* TakeRow();
    void MakeRow(const PendingRow& queued);
    void Trim();

    // A ring of the rows waiting for the next flush.
    std::vector<PendingRow> pending_;
    size_t pendingStart_ = 0;
    size_t pendingCount_ = 0;
};

}  // namespace hairsalon
