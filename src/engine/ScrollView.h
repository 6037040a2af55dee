// A scroll view: drags, the wheel and the arrow keys move its content inside the viewport,
// kept within bounds, and a thin bar shows how much more there is.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace letrario {

class DrawList;
class GameObject;
struct DrawState;

// The viewport (by default this object) should carry a RectMask so that the content is
// clipped to it. When the content is smaller than the viewport it rests against the top
// (vertical) or left (horizontal) edge.
// The whole viewport takes the pointer, gaps between rows included, so a drag or a wheel step
// anywhere in the list moves it. Up, Down, Home and End scroll the list under the pointer (or,
// with the pointer elsewhere, the largest list of the screen) while no input field has the keys
// and the keyboard's focus ring is not shown (once it is, the list follows the focus).
class ScrollView : public Component, public PointerHandler {
public:
    GameObject* content() const { return content_; }
    GameObject* viewport() const;
    bool horizontal = false;
    bool vertical = true;
    // Layout units per wheel step.
    float scrollSensitivity = 90;
    // Off when the screen moves a focus through the list with the arrows itself (and keeps
    // the focus in sight); the wheel and drags still scroll it.
    bool arrowKeys = true;
    // The bar along the right (or bottom) edge, drawn only while the content overflows.
    bool showScrollbar = true;
    Color scrollbarColor{1, 1, 1, 0.45f};

    // 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    // 0 shows the left edge, 1 the right edge.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    // Moves the content by a distance in layout units, within bounds.
    void scrollBy(Vec2 delta);
    // True when the content is longer (or wider) than the viewport on an axis it scrolls.
    bool canScroll() const;
    // The bar's rectangle in layout space (min, max); false when no bar is shown.
    bool scrollbarRect(Vec2& min, Vec2& max) const;
    // Called by the world after the children are drawn, so the bar lies over them.
    void drawScrollbar(DrawList& out, const DrawState& state) const;

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
    void onDrag(PointerEvent& e) override;
    void onScroll(PointerEvent& e) override;
    void declare(Fields& f) override;

protected:
    void update() override;

private:
    // How far the content may move: the spare length beyond the viewport, and where it is now.
    bool measure(int axis, float& spare, float& offset) const;
    void clamp();
    // Whether this list takes this frame's arrow keys (see the class comment).
    bool takesKeys() const;
    void handleKeys();

    GameObject* content_ = nullptr;
    GameObject* viewport_ = nullptr;
};

}  // namespace letrario
