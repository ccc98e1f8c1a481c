/*
 * Arranges child rects in a grid of equal cells. GridShape turns a child count into columns and
 * rows, and both PreferredSize and SetLayout collect the children afresh and build on its answer.
 * SetLayout then aligns the whole block inside the padding and turns each child's index into a
 * cell, measured from the left and top.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    columns = rows = 1;
    if (count <= 0) return;
    const int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = k;
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns give (7 + 2)
        // / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = k;
        columns = (count + rows - 1) / rows;
    } else {
        RectTransform* self = selfRect();
        const Vec2 size = self ? self->size() : Vec2{};
        if (startAxis == Axis::Horizontal) {
            // n cells have only n - 1 gaps, so one extra gap is added before dividing by cell plus
            // gap: width 320, cell 100, gap 10 gives 330 / 110 = 3 columns. The 0.001 keeps an
            // exact fit from being floored to one less.
            const float avail = size.x - padding.horizontal() + spacing.x + 0.001f;
            columns = std::clamp(static_cast<int>(std::floor(avail / std::max(cellSize.x + spacing.x, 1e-3f))), 1, count);
            rows = (count + columns - 1) / columns;
        } else {
            const float avail = size.y - padding.vertical() + spacing.y + 0.001f;
            rows = std::clamp(static_cast<int>(std::floor(avail / std::max(cellSize.y + spacing.y, 1e-3f))), 1, count);
            columns = (count + rows - 1) / rows;
        }
    }
}

Vec2 GridLayoutGroup::PreferredSize() {
    CollectChildren(children_);
    int cols = 1, rows = 1;
    GridShape(static_cast<int>(children_.size()), cols, rows);
    // GridShape answers 1 by 1 for no children; zeroing it leaves an empty group asking for its
    // padding alone.
    if (children_.empty()) cols = rows = 0;
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {extent(cols, cellSize.x, spacing.x) + padding.horizontal(),
            extent(rows, cellSize.y, spacing.y) + padding.vertical()};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = selfRect();
    if (!self) return;
    CollectChildren(children_);
    const int n = static_cast<int>(children_.size());
    if (n == 0) return;
    int cols = 1, rows = 1;
    GridShape(n, cols, rows);
    const Vec2 size = self->size();
    // Counts every column, filled or not: 2 children with a fixed count of 5 columns are aligned
    // as a block 5 cells wide.
    const float gridW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
    const Vec2 f = TextAnchorFraction(childAlignment);
    const float x0 = padding.left + (size.x - padding.horizontal() - gridW) * f.x;
    const float y0 = padding.top + (size.y - padding.vertical() - gridH) * (1.0f - f.y);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirroring the index changes the corner where filling starts without moving the block:
        // with 3 columns, column 0 becomes 2.
        if (right) col = cols - 1 - col;
        if (lower) row = rows - 1 - row;
        Place(*children_[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

}  // namespace engine
