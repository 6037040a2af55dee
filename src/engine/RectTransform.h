// Where an object sits: anchors, pivot, position and size in the parent's rectangle.
#pragma once
#include "engine/Transform2D.h"
#include "engine/Vec2.h"

namespace letrario {

// Layout units: the reference screen is 720 x 1280 (portrait) with y growing upwards; the world
// scales it to the window. An object's rectangle follows its parent's: the anchors are
// fractions of the parent's rectangle (min = max pins a point, min < max stretches), the
// anchored position moves the pivot from the anchor point, and the size delta is the size
// (for pinned anchors) or what is added to the stretched span. Scale and rotation (degrees,
// counter-clockwise) turn the object and its children about the pivot.
// The computed values (size, world transform) are refreshed by the layout pass of each frame;
// setters that move an object update its own transform at once.
class RectTransform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;

    // --- computed by the layout pass
    Vec2 size() const { return size_; }
    // From this object's own space (origin at its pivot) to layout space.
    const Transform2D& toWorld() const { return world_; }
    // The pivot in layout space.
    Vec2 worldPosition() const { return world_.apply({0, 0}); }
    Vec2 worldCenter() const;
    Vec2 worldScale() const { return world_.scale(); }
    // Corners of the rectangle in its own space.
    Vec2 localMin() const { return {-pivot.x * size_.x, -pivot.y * size_.y}; }
    Vec2 localMax() const { return {(1 - pivot.x) * size_.x, (1 - pivot.y) * size_.y}; }
    bool containsWorldPoint(Vec2 point) const;
    Vec2 worldToLocal(Vec2 point) const;

    // The pivot in the parent's own space (the parent's pivot is the origin).
    Vec2 localPosition() const { return anchorReference() + anchoredPosition; }
    void setLocalPosition(Vec2 position);
    // Moves the pivot to a point of layout space.
    void setWorldPosition(Vec2 position);
    // Pins both anchors to one point of the parent and keeps the current size.
    void setAnchors(Vec2 min, Vec2 max);

    // Set by the layout pass.
    void place(const Transform2D& parentWorld, Vec2 parentSize, Vec2 parentPivot);

private:
    Vec2 anchorReference() const;
    void refreshWorld();

    Vec2 size_{100, 100};
    Transform2D world_;
    Transform2D parentWorld_;
    Vec2 parentSize_{0, 0};
    Vec2 parentPivot_{0, 0};
};

}  // namespace letrario
