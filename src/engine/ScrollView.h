// A scroll view: drags and the wheel move its content inside the viewport, kept within bounds.
#pragma once
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace letrario {

class GameObject;

// The viewport (by default this object) should carry a RectMask so that the content is
// clipped to it. When the content is smaller than the viewport it rests against the top
// (vertical) or left (horizontal) edge.
class ScrollView : public Component, public PointerHandler {
public:
    GameObject* content() const { return content_; }
    GameObject* viewport() const;
    bool horizontal = false;
    bool vertical = true;
    // Layout units per wheel step.
    float scrollSensitivity = 40;

    // 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    // 0 shows the left edge, 1 the right edge.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    // Moves the content by a distance in layout units, within bounds.
    void scrollBy(Vec2 delta);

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

    GameObject* content_ = nullptr;
    GameObject* viewport_ = nullptr;
};

}  // namespace letrario
