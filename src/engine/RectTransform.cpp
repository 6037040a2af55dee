/*
 * Turns anchors, pivot and offsets into a size and a world transform. place() stores the parent's
 * values and derives both; the setters reuse those stored values, so they work against the parent
 * as of the last place() call.
 */
#include "engine/RectTransform.h"

namespace letrario {

// With x anchors 0 and 1, pivot 0.25 and a parent 720 wide with pivot 0.5: -360 + 0 + 720 * 0.25 =
// -180.
Vec2 RectTransform::anchorReference() const {
    // The parent's rectangle starts at -pivot * size in its own space.
    const Vec2 parentMin{-parentPivot_.x * parentSize_.x, -parentPivot_.y * parentSize_.y};
    const Vec2 span{(anchorMax.x - anchorMin.x) * parentSize_.x, (anchorMax.y - anchorMin.y) * parentSize_.y};
    return {parentMin.x + anchorMin.x * parentSize_.x + span.x * pivot.x,
            parentMin.y + anchorMin.y * parentSize_.y + span.y * pivot.y};
}

void RectTransform::place(const Transform2D& parentWorld, Vec2 parentSize, Vec2 parentPivot) {
    parentWorld_ = parentWorld;
    parentSize_ = parentSize;
    parentPivot_ = parentPivot;
    size_ = {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
             (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
    refreshWorld();
}

void RectTransform::refreshWorld() { world_ = parentWorld_ * Transform2D::make(localPosition(), rotation, scale); }

Vec2 RectTransform::worldCenter() const {
    const Vec2 mn = localMin(), mx = localMax();
    return world_.apply({(mn.x + mx.x) / 2, (mn.y + mx.y) / 2});
}

bool RectTransform::containsWorldPoint(Vec2 point) const {
    // A transform flattened by a zero scale has no inverse, so it contains no point.
    if (world_.determinant() == 0) return false;
    const Vec2 p = worldToLocal(point);
    const Vec2 mn = localMin(), mx = localMax();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y;
}

Vec2 RectTransform::worldToLocal(Vec2 point) const { return world_.inverse().apply(point); }

void RectTransform::setLocalPosition(Vec2 position) {
    anchoredPosition = position - anchorReference();
    refreshWorld();
}

void RectTransform::setWorldPosition(Vec2 position) {
    if (parentWorld_.determinant() == 0) return;
    setLocalPosition(parentWorld_.inverse().apply(position));
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    const Vec2 keepPosition = localPosition();
    const Vec2 keepSize = size_;
    anchorMin = min;
    anchorMax = max;
    // size_ stays and sizeDelta absorbs the change: width 100 stretched across a 720 parent gives
    // 100 - 720 = -620.
    sizeDelta = {keepSize.x - (max.x - min.x) * parentSize_.x, keepSize.y - (max.y - min.y) * parentSize_.y};
    // Must follow the new anchors, since the anchor reference is computed from them.
    setLocalPosition(keepPosition);
}

}  // namespace letrario
