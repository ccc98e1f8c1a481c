#pragma once
// GridLayoutGroup: the children in cells of cellSize, `spacing` apart, filling rows
// (startAxis Horizontal) or columns (Vertical) from startCorner. The number of columns
// (rows) is fixed by `constraint`, or as many as fit (Flexible). The block is placed by
// childAlignment. Children take the cell size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vec2 PreferredSize() override;

    // Columns and rows for `count` children in the current rect.
    void GridShape(int count, int& columns, int& rows) const;
};

}  // namespace engine
