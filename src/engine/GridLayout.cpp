/*
 * Measures and places equal cells row by row. Both the size report and the placement get their
 * column count from columnsFor() at the object's current width, so the reported height fits the
 * rows that are then laid out. Rows follow from the columns, rounded up.
 */
#include "engine/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace letrario {

void GridLayout::declare(Fields& f) {
    LayoutGroup::declare(f);
    f.vec2("cellSize", cellSize);
    f.vec2("spacing", spacing);
    f.choice("constraint", constraint,
             {{"flexible", Constraint::Flexible}, {"fixedColumnCount", Constraint::FixedColumnCount},
              {"fixedRowCount", Constraint::FixedRowCount}});
    f.integer("constraintCount", constraintCount);
    constraintCount = std::max(1, constraintCount);
}

int GridLayout::columnsFor(int count, float width) const {
    if (count <= 0) return 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        // Rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. Cells still fill row by
        // row, so 4 children get 2 columns and only 2 rows.
        case Constraint::FixedRowCount: return std::max(1, (count + constraintCount - 1) / std::max(1, constraintCount));
        case Constraint::Flexible: break;
    }
    const float inner = width - paddingLeft - paddingRight;
    // The last column has no gap after it, so one gap is added to the width: 320 inside, cells of
    // 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, count);
}

LayoutSizes GridLayout::sizes(Layout&) const {
    const int count = static_cast<int>(layoutChildren().size());
    // A flexible grid prefers a near-square, such as 3 columns for 7 children, whatever its
    // present width. The fixed modes ignore the width, so 0 will do.
    int preferredColumns = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(count)))
                                                              : columnsFor(count, 0);
    preferredColumns = std::max(1, preferredColumns);
    const int columns = columnsFor(count, gameObject().rect().size().x);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    LayoutSizes out;
    out.preferred = {paddingLeft + paddingRight + span(preferredColumns, cellSize.x, spacing.x),
                     paddingTop + paddingBottom + span(rows, cellSize.y, spacing.y)};
    out.min = {paddingLeft + paddingRight + cellSize.x, out.preferred.y};
    return out;
}

void GridLayout::arrange(Layout&) {
    const auto children = layoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Vec2 own = gameObject().rect().size();
    const int columns = columnsFor(count, own.x);
    const int rows = (count + columns - 1) / columns;
    const float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    // The block of cells is aligned as a whole, so a short last row starts at the same left edge
    // as the others.
    const float offX = alignOffset(0, own.x - paddingLeft - paddingRight, usedW);
    const float offY = alignOffset(1, own.y - paddingTop - paddingBottom, usedH);
    for (int i = 0; i < count; ++i) {
        const int col = i % columns;
        const int row = i / columns;
        place(*children[i],
              {paddingLeft + offX + col * (cellSize.x + spacing.x), paddingTop + offY + row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

}  // namespace letrario
