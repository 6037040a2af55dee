// The part shared by the vertical, horizontal and grid layouts: padding, alignment, arranging.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace letrario {

class GameObject;
class Layout;

struct LayoutSizes {
    Vec2 min;
    Vec2 preferred;
    Vec2 flexible;
};

// A layout group places its active children (those without ignoreLayout) inside its
// rectangle less the padding, setting their anchors to the top-left corner, their positions
// and, when it controls their size, their sizes. The layout pass calls it once per frame.
class LayoutGroup : public Component {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Alignment childAlignment = Alignment::UpperLeft;

    virtual LayoutSizes sizes(Layout& layout) const = 0;
    virtual void arrange(Layout& layout) = 0;

    void declare(Fields& f) override;

protected:
    std::vector<GameObject*> layoutChildren() const;
    // Where a block of `used` fits into `available` for the alignment's column (0) or row (1).
    float alignOffset(int axis, float available, float used) const;
    // Puts a child's top-left corner at `topLeft` (from the group's top-left, y down) with `size`.
    void place(GameObject& child, Vec2 topLeft, Vec2 size) const;
};

}  // namespace letrario
