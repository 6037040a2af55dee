/*
 * Supplies what concrete layout groups build on: the shared fields, the choice of children, and
 * the geometry. A group collects its children with layoutChildren, finds offsets with alignOffset
 * and hands each result to place. Placing only writes anchors, size and position; the layout pass
 * turns them into rectangles when it visits the child.
 */
#include "engine/LayoutGroup.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"

namespace letrario {

void LayoutGroup::declare(Fields& f) {
    f.number("paddingLeft", paddingLeft);
    f.number("paddingRight", paddingRight);
    f.number("paddingTop", paddingTop);
    f.number("paddingBottom", paddingBottom);
    // Shorthand that sets all four sides from one number.
    f.custom("padding", [&](const DataNode& v) {
        if (!v.isNumber()) {
            f.error(v, std::string("expected a number, found ") + DataNode::describe(v.kind()));
            return;
        }
        paddingLeft = paddingRight = paddingTop = paddingBottom = static_cast<float>(v.asNumber());
    });
    f.choice("childAlignment", childAlignment,
             {{"upperLeft", Alignment::UpperLeft}, {"upperCenter", Alignment::UpperCenter},
              {"upperRight", Alignment::UpperRight}, {"middleLeft", Alignment::MiddleLeft},
              {"middleCenter", Alignment::MiddleCenter}, {"middleRight", Alignment::MiddleRight},
              {"lowerLeft", Alignment::LowerLeft}, {"lowerCenter", Alignment::LowerCenter},
              {"lowerRight", Alignment::LowerRight}});
}

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (const auto& c : gameObject().children()) {
        if (!c->activeSelf()) continue;
        auto* e = c->componentWithRole<LayoutElement>(Component::LayoutElementRole);
        // A disabled element's ignoreLayout has no effect.
        if (e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(c.get());
    }
    return out;
}

float LayoutGroup::alignOffset(int axis, float available, float used) const {
    const int index = static_cast<int>(childAlignment);
    // Relies on the enum's row-by-row order: MiddleRight is 5, so column 2 and row 1. With 200 to
    // spare that gives 200 across or 100 down.
    const int step = axis == 0 ? index % 3 : index / 3;
    const float spare = available - used;
    return spare * static_cast<float>(step) / 2.0f;
}

void LayoutGroup::place(GameObject& child, Vec2 topLeft, Vec2 size) const {
    RectTransform& r = child.rect();
    // Both anchors at one point leave no span, so sizeDelta is the whole size. The position refers
    // to the pivot: a centred pivot, size 100 by 40 and top-left (10, 20) give (60, -40).
    r.anchorMin = {0, 1};
    r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // The anchor is the group's top-left corner; positions grow rightwards and downwards.
    r.anchoredPosition = {topLeft.x + r.pivot.x * size.x, -(topLeft.y + (1 - r.pivot.y) * size.y)};
}

}  // namespace letrario
