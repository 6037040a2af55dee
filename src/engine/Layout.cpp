/*
 * Settles rectangles from the roots down, while content sizes are gathered from the leaves up.
 * Sizes come from sizesOf, which may ask a layout group, which in turn asks sizesOf for its
 * children. The memo joins the two directions: a size worked out for a parent's arrangement is
 * reused when the object's own fitter asks.
 */
#include "engine/Layout.h"

#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"

namespace letrario {
namespace {

LayoutGroup* groupOf(const GameObject& o) {
    if (!o.hasRole(Component::LayoutGroupRole)) return nullptr;
    for (const auto& c : o.components()) {
        // The role bit is what makes the static_cast below valid. A disabled group is passed over,
        // so the first enabled one wins.
        if (!(c->roles() & Component::LayoutGroupRole)) continue;
        auto* g = static_cast<LayoutGroup*>(c.get());
        if (g->enabled()) return g;
    }
    return nullptr;
}

}  // namespace

void Layout::run(const std::vector<std::unique_ptr<GameObject>>& roots, Vec2 canvasSize) {
    // Keys are raw addresses, so an old entry could otherwise match a new object at a reused
    // address.
    memo_.clear();
    // The canvas: layout space itself, its origin at the bottom-left corner.
    const Transform2D canvas;
    for (const auto& r : roots) visit(*r, canvas, canvasSize, {0, 0});
}

void Layout::visit(GameObject& object, const Transform2D& parentWorld, Vec2 parentSize, Vec2 parentPivot) {
    RectTransform& r = object.rect();
    auto* fitter = object.componentWithRole<ContentSizeFitter>(Component::FitterRole);
    if (fitter && fitter->enabled()) {
        const LayoutSizes s = sizesOf(object);
        auto fit = [&](ContentSizeFitter::Fit how, float min, float preferred, float anchorSpan, float& delta) {
            if (how == ContentSizeFitter::Fit::Unconstrained) return;
            const float wanted = how == ContentSizeFitter::Fit::MinSize ? min : preferred;
            // Stores only what the anchors do not already cover: anchors spanning 200 and a wanted
            // size of 260 give 60.
            delta = wanted - anchorSpan;
        };
        fit(fitter->horizontalFit, s.min.x, s.preferred.x, (r.anchorMax.x - r.anchorMin.x) * parentSize.x, r.sizeDelta.x);
        fit(fitter->verticalFit, s.min.y, s.preferred.y, (r.anchorMax.y - r.anchorMin.y) * parentSize.y, r.sizeDelta.y);
    }
    r.place(parentWorld, parentSize, parentPivot);
    // Needs the rectangle just placed, and must precede the visits below, which place the children
    // from the anchors it writes.
    if (LayoutGroup* group = groupOf(object)) group->arrange(*this);
    for (const auto& child : object.children()) visit(*child, r.toWorld(), r.size(), r.pivot);
}

LayoutSizes Layout::sizesOf(GameObject& object) {
    if (auto it = memo_.find(&object); it != memo_.end()) return it->second;
    LayoutSizes s;
    if (LayoutGroup* group = groupOf(object)) {
        s = group->sizes(*this);
    } else if (object.hasRole(Component::GraphicRole)) {
        for (const auto& c : object.components()) {
            auto* g = (c->roles() & Component::GraphicRole) ? static_cast<Graphic*>(c.get()) : nullptr;
            Vec2 preferred;
            // Graphics are consulted only without an enabled group, and the first one reporting a
            // size wins.
            if (g && g->enabled() && g->preferredSize(preferred)) {
                s.preferred = preferred;
                break;
            }
        }
    }
    auto* e = object.componentWithRole<LayoutElement>(Component::LayoutElementRole);
    if (e && e->enabled()) {
        // Zero counts as an override; only negatives are skipped.
        if (e->minWidth >= 0) s.min.x = e->minWidth;
        if (e->minHeight >= 0) s.min.y = e->minHeight;
        if (e->preferredWidth >= 0) s.preferred.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.preferred.y = e->preferredHeight;
        if (e->flexibleWidth >= 0) s.flexible.x = e->flexibleWidth;
        if (e->flexibleHeight >= 0) s.flexible.y = e->flexibleHeight;
    }
    // Runs after the overrides, so a minimum of 80 lifts a preferred 50 to 80.
    if (s.preferred.x < s.min.x) s.preferred.x = s.min.x;
    if (s.preferred.y < s.min.y) s.preferred.y = s.min.y;
    memo_[&object] = s;
    return s;
}

}  // namespace letrario
