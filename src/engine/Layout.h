// The layout pass: computes every rectangle from anchors, fitters and layout groups.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/Transform2D.h"
#include "engine/Vec2.h"

namespace letrario {

class GameObject;

// Top-down: each object is sized by its content size fitter (if any), placed in its parent's
// rectangle, and then, if it has a layout group, its children are arranged before they are
// visited. Inactive objects are placed too, so that they are in their places when shown.
class Layout {
public:
    void run(const std::vector<std::unique_ptr<GameObject>>& roots, Vec2 canvasSize);
    // Places one object (and its children) inside a parent of this world transform and size.
    void visit(GameObject& object, const Transform2D& parentWorld, Vec2 parentSize, Vec2 parentPivot);
    // The sizes an object asks of a layout group: from its own group or graphic, then its
    // layout element's overrides. Remembered for the rest of the pass.
    LayoutSizes sizesOf(GameObject& object);

private:
    std::unordered_map<const GameObject*, LayoutSizes> memo_;
};

}  // namespace letrario
