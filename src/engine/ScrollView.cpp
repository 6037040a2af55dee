#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace letrario {
namespace {

struct Span {
    float min, max;
};

// The extent of a rectangle along one axis of layout space.
Span spanOf(const RectTransform& r, int axis) {
    const Vec2 a = r.toWorld().apply(r.localMin());
    const Vec2 b = r.toWorld().apply(r.localMax());
    return axis == 0 ? Span{std::min(a.x, b.x), std::max(a.x, b.x)} : Span{std::min(a.y, b.y), std::max(a.y, b.y)};
}

}  // namespace

void ScrollView::declare(Fields& f) {
    f.object("content", content_);
    f.object("viewport", viewport_);
    f.boolean("horizontal", horizontal);
    f.boolean("vertical", vertical);
    f.number("scrollSensitivity", scrollSensitivity);
}

GameObject* ScrollView::viewport() const { return viewport_ ? viewport_ : &gameObject(); }

bool ScrollView::measure(int axis, float& spare, float& offset) const {
    if (!content_) return false;
    const Span c = spanOf(content_->rect(), axis);
    const Span v = spanOf(viewport()->rect(), axis);
    spare = std::max(0.0f, (c.max - c.min) - (v.max - v.min));
    // Vertical: how far the content's top has risen above the viewport's top.
    // Horizontal: how far its left edge has moved left of the viewport's left edge.
    offset = axis == 1 ? c.max - v.max : v.min - c.min;
    return true;
}

void ScrollView::scrollBy(Vec2 delta) {
    if (!content_) return;
    RectTransform& r = content_->rect();
    const Vec2 scale = content_->parent() ? content_->parent()->rect().worldScale() : Vec2{1, 1};
    if (horizontal) r.anchoredPosition.x += delta.x / std::max(scale.x, 0.0001f);
    if (vertical) r.anchoredPosition.y += delta.y / std::max(scale.y, 0.0001f);
    r.setLocalPosition(r.localPosition());
    clamp();
}

void ScrollView::clamp() {
    if (!content_) return;
    RectTransform& r = content_->rect();
    float spare = 0, offset = 0;
    if (vertical && measure(1, spare, offset)) {
        const float wanted = std::clamp(offset, 0.0f, spare);
        r.anchoredPosition.y -= (offset - wanted);
    }
    if (horizontal && measure(0, spare, offset)) {
        const float wanted = std::clamp(offset, 0.0f, spare);
        r.anchoredPosition.x += (offset - wanted);
    }
    r.setLocalPosition(r.localPosition());
}

float ScrollView::verticalNormalizedPosition() const {
    float spare = 0, offset = 0;
    if (!measure(1, spare, offset) || spare <= 0) return 1;
    return 1 - std::clamp(offset / spare, 0.0f, 1.0f);
}

void ScrollView::setVerticalNormalizedPosition(float value) {
    float spare = 0, offset = 0;
    if (!measure(1, spare, offset)) return;
    const float wanted = (1 - std::clamp(value, 0.0f, 1.0f)) * spare;
    content_->rect().anchoredPosition.y += wanted - offset;
    clamp();
}

float ScrollView::horizontalNormalizedPosition() const {
    float spare = 0, offset = 0;
    if (!measure(0, spare, offset) || spare <= 0) return 0;
    return std::clamp(offset / spare, 0.0f, 1.0f);
}

void ScrollView::setHorizontalNormalizedPosition(float value) {
    float spare = 0, offset = 0;
    if (!measure(0, spare, offset)) return;
    const float wanted = std::clamp(value, 0.0f, 1.0f) * spare;
    content_->rect().anchoredPosition.x -= wanted - offset;
    clamp();
}

void ScrollView::onDrag(PointerEvent& e) { scrollBy(e.delta); }

void ScrollView::onScroll(PointerEvent& e) {
    // A wheel step up shows what is above: the content moves down.
    scrollBy({-e.scroll.x * scrollSensitivity, -e.scroll.y * scrollSensitivity});
}

void ScrollView::update() { clamp(); }

}  // namespace letrario
