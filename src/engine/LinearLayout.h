// A vertical or horizontal layout: children one after another, with spacing.
#pragma once
#include "engine/LayoutGroup.h"

namespace letrario {

// Along its direction a group that controls child sizes gives each child its preferred size
// plus a share of the spare room in proportion to its flexible size (at least 1 with
// childForceExpand), or between its minimum and preferred when room is short; across, the
// child takes the full width (expanding or flexible) or its preferred size. A group that does
// not control sizes leaves each child its own size.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

    bool vertical() const { return vertical_; }
    float spacing = 0;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes sizes(Layout& layout) const override;
    void arrange(Layout& layout) override;
    void declare(Fields& f) override;

private:
    bool vertical_;
};

}  // namespace letrario
