/*
 * Lays children out in a row or column using one set of code for both directions, with axis 0 for
 * width and 1 for height. The sizes method reports what the group needs, which lets groups nest,
 * and arrange divides the rectangle the group actually got. Both adjust the children's sizes by
 * the same control and expand rules, so a change to one must be matched in the other. Padding and
 * spacing are added to the request in sizes and taken off the room in arrange.
 */
#include "engine/LinearLayout.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"

namespace letrario {
namespace {
// Returns a reference, so the result can be assigned to; the overload below serves const vectors.
float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LinearLayout::declare(Fields& f) {
    LayoutGroup::declare(f);
    f.number("spacing", spacing);
    f.boolean("controlChildWidth", controlChildWidth);
    f.boolean("controlChildHeight", controlChildHeight);
    f.boolean("childForceExpandWidth", childForceExpandWidth);
    f.boolean("childForceExpandHeight", childForceExpandHeight);
}

LayoutSizes LinearLayout::sizes(Layout& layout) const {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    LayoutSizes out;
    const auto children = layoutChildren();
    for (GameObject* child : children) {
        // A copy, so the adjustments below do not reach the sizes Layout remembers.
        LayoutSizes s = layout.sizesOf(*child);
        for (int axis = 0; axis < 2; ++axis) {
            if (!control[axis]) {
                // An uncontrolled child can neither shrink nor grow, so its current size serves as
                // both minimum and preferred.
                axisOf(s.min, axis) = axisOf(s.preferred, axis) = axisOf(child->rect().size(), axis);
            }
            if (expand[axis]) axisOf(s.flexible, axis) = std::max(axisOf(s.flexible, axis), 1.0f);
        }
        // Along the main axis children add up; across it the largest one decides.
        axisOf(out.min, main) += axisOf(s.min, main);
        axisOf(out.preferred, main) += axisOf(s.preferred, main);
        axisOf(out.flexible, main) += axisOf(s.flexible, main);
        axisOf(out.min, cross) = std::max(axisOf(out.min, cross), axisOf(s.min, cross));
        axisOf(out.preferred, cross) = std::max(axisOf(out.preferred, cross), axisOf(s.preferred, cross));
        axisOf(out.flexible, cross) = std::max(axisOf(out.flexible, cross), axisOf(s.flexible, cross));
    }
    // The count is unsigned, so subtracting 1 from zero would wrap round to a huge number.
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    const Vec2 pad{paddingLeft + paddingRight, paddingTop + paddingBottom};
    axisOf(out.min, main) += gaps;
    axisOf(out.preferred, main) += gaps;
    out.min += pad;
    out.preferred += pad;
    return out;
}

void LinearLayout::arrange(Layout& layout) {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const auto children = layoutChildren();
    // Also keeps the unsigned count below from wrapping when 1 is subtracted.
    if (children.empty()) return;

    const Vec2 own = gameObject().rect().size();
    const Vec2 inner{own.x - paddingLeft - paddingRight, own.y - paddingTop - paddingBottom};
    const float gaps = spacing * static_cast<float>(children.size() - 1);

    std::vector<LayoutSizes> sizes;
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    for (GameObject* child : children) {
        LayoutSizes s = layout.sizesOf(*child);
        for (int axis = 0; axis < 2; ++axis) {
            if (!control[axis]) axisOf(s.min, axis) = axisOf(s.preferred, axis) = axisOf(child->rect().size(), axis);
            if (expand[axis]) axisOf(s.flexible, axis) = std::max(axisOf(s.flexible, axis), 1.0f);
        }
        totalMin += axisOf(s.min, main);
        totalPref += axisOf(s.preferred, main);
        totalFlex += axisOf(s.flexible, main);
        sizes.push_back(s);
    }

    const float available = axisOf(inner, main) - gaps;
    std::vector<float> mainSizes(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        if (!control[main]) {
            mainSizes[i] = axisOf(s.preferred, main);
        } else if (available >= totalPref) {
            // Preferred sizes 100 and 50 with flexible 1 and 2 in 300 leave 150 extra, shared 50
            // and 100, so both become 150. With no flexible size the extra stays free for the
            // alignment.
            const float extra = available - totalPref;
            mainSizes[i] = axisOf(s.preferred, main) + (totalFlex > 0 ? extra * axisOf(s.flexible, main) / totalFlex : 0);
        } else if (available > totalMin && totalPref > totalMin) {
            // Every child moves the same fraction from minimum to preferred. With 120 available
            // between totals of 80 and 160, t is 0.5, and a child of 40 to 100 gets 70.
            const float t = (available - totalMin) / (totalPref - totalMin);
            mainSizes[i] = axisOf(s.min, main) + (axisOf(s.preferred, main) - axisOf(s.min, main)) * t;
        } else {
            // Minimums are kept even when they do not fit, so the children then run past the
            // group's end.
            mainSizes[i] = axisOf(s.min, main);
        }
    }
    // Starts with the gaps because the alignment below compares it with the full inner length,
    // from which they were not taken.
    float used = gaps;
    for (float m : mainSizes) used += m;
    // When the children overflow, the spare room is negative; the clamp keeps the first child at
    // the start edge whatever the alignment.
    float position = std::max(0.0f, alignOffset(main, axisOf(inner, main), used));

    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        const float innerCross = axisOf(inner, cross);
        float crossSize = axisOf(s.preferred, cross);
        if (control[cross]) {
            const float limit = axisOf(s.flexible, cross) > 0 ? innerCross : axisOf(s.preferred, cross);
            // The upper bound is raised to the minimum because std::clamp needs its bounds in
            // order. With minimum 50 and preferred 120, an inner size of 200 gives 120, or 200 if
            // flexible; 80 gives 80, and 30 gives 50.
            crossSize = std::clamp(innerCross, axisOf(s.min, cross), std::max(axisOf(s.min, cross), limit));
        }
        const float crossOffset = alignOffset(cross, innerCross, crossSize);
        Vec2 topLeft, size;
        axisOf(topLeft, main) = position;
        axisOf(topLeft, cross) = crossOffset;
        axisOf(size, main) = mainSizes[i];
        axisOf(size, cross) = crossSize;
        // Offsets so far are measured inside the padding, whereas place counts from the group's
        // own corner.
        topLeft += Vec2{paddingLeft, paddingTop};
        place(*children[i], topLeft, size);
        position += mainSizes[i] + spacing;
    }
}

}  // namespace letrario
