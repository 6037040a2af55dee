// A grid layout: children in cells of one size, row by row from the top-left.
#pragma once
#include "engine/LayoutGroup.h"

namespace letrario {

class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns used for `count` children in a rectangle `width` wide.
    int columnsFor(int count, float width) const;
    LayoutSizes sizes(Layout& layout) const override;
    void arrange(Layout& layout) override;
    void declare(Fields& f) override;
};

}  // namespace letrario
