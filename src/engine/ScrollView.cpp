/*
 * Drags, wheel steps and keys all end as a change to the content's anchored position, which
 * clamp() then pulls back within bounds. No separate scroll position is stored: measure() works
 * out the spare length and current offset from the two rectangles on demand, and the normalized
 * positions, canScroll() and the bar's rectangle build on it. update() clamps before it looks at
 * the keys, so content that shrank since the last frame is put back even when no input arrives.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/EngineContext.h"
#include "engine/EventSystem.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace letrario {
namespace {

struct Span {
    float min, max;
};

// The extent of a rectangle along one axis of layout space.
Span spanOf(const RectTransform& r, int axis) {
    // Both corners are transformed and then sorted, because a negative scale can swap which one is
    // smaller.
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
    f.boolean("arrowKeys", arrowKeys);
    f.boolean("showScrollbar", showScrollbar);
    f.color("scrollbarColor", scrollbarColor);
}

GameObject* ScrollView::viewport() const { return viewport_ ? viewport_ : &gameObject(); }

bool ScrollView::measure(int axis, float& spare, float& offset) const {
    if (!content_) return false;
    const Span c = spanOf(content_->rect(), axis);
    const Span v = spanOf(viewport()->rect(), axis);
    // Content shorter than the viewport counts as zero spare, which leaves 0 as the only offset
    // clamp() accepts and so rests it against the top or left edge.
    spare = std::max(0.0f, (c.max - c.min) - (v.max - v.min));
    // Vertical: how far the content's top has risen above the viewport's top.
    // Horizontal: how far its left edge has moved left of the viewport's left edge.
    offset = axis == 1 ? c.max - v.max : v.min - c.min;
    return true;
}

void ScrollView::scrollBy(Vec2 delta) {
    if (!content_) return;
    RectTransform& r = content_->rect();
    // The delta is in layout units but the anchored position is in the parent's, so under a parent
    // scaled by 2 a drag of 10 adds 5. The floor on the divisor avoids dividing by zero.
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
        // Raising the content raises the offset, so the excess is subtracted: offset 130 with
        // spare 100 lowers it by 30. Horizontally the offset grows as x falls, hence the opposite
        // sign below.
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
    // With nothing to scroll the list counts as being at its top, and a division by zero spare is
    // avoided.
    if (!measure(1, spare, offset) || spare <= 0) return 1;
    return 1 - std::clamp(offset / spare, 0.0f, 1.0f);
}

void ScrollView::setVerticalNormalizedPosition(float value) {
    float spare = 0, offset = 0;
    if (!measure(1, spare, offset)) return;
    // Value 1 is the top, where the offset is 0. With spare 400 a value of 0.25 wants offset 300,
    // so content now at 100 rises by 200.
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

bool ScrollView::canScroll() const {
    float spare = 0, offset = 0;
    if (vertical && measure(1, spare, offset) && spare > 0.5f) return true;
    return horizontal && measure(0, spare, offset) && spare > 0.5f;
}

void ScrollView::onDrag(PointerEvent& e) { scrollBy(e.delta); }

void ScrollView::onScroll(PointerEvent& e) {
    // A wheel step up shows what is above: the content moves down. A list that only scrolls
    // sideways takes the ordinary wheel as well.
    Vec2 steps = e.scroll;
    if (horizontal && !vertical && steps.x == 0) steps = {-steps.y, 0};
    scrollBy({-steps.x * scrollSensitivity, -steps.y * scrollSensitivity});
}

// Each list runs this choice for itself and answers whether it is the one chosen. An enabled list
// under the pointer wins even if it cannot scroll; the others then decline.
bool ScrollView::takesKeys() const {
    World& w = world();
    if (w.events().focusedField()) return false;
    // The list under the pointer, when there is one.
    GameObject* under = EventSystem::receiverFor(w.events().raycast(context().input().pointerPosition()),
                                                 PointerHandler::Scroll);
    if (under) {
        for (ScrollView* s : under->getComponents<ScrollView>()) {
            if (s->isActiveAndEnabled()) return s == this;
        }
    }
    // Otherwise the largest list that has something to scroll.
    const ScrollView* best = nullptr;
    float bestArea = -1;
    for (ScrollView* s : w.findComponents<ScrollView>()) {
        if (!s->isActiveAndEnabled() || !s->canScroll()) continue;
        const Vec2 size = s->viewport()->rect().size();
        // Strictly larger, so of equal areas the first one found keeps the keys.
        if (size.x * size.y > bestArea) {
            bestArea = size.x * size.y;
            best = s;
        }
    }
    return best == this;
}

void ScrollView::handleKeys() {
    const Input& in = context().input();
    const bool up = in.keyDown(Key::Up), down = in.keyDown(Key::Down);
    const bool home = in.keyDown(Key::Home), end = in.keyDown(Key::End);
    // takesKeys() comes last because it casts a ray and may search the whole world, which is
    // wasted unless a key is down and this list can move.
    if (!arrowKeys || !(up || down || home || end) || !canScroll() || !takesKeys()) return;
    if (vertical) {
        if (home) setVerticalNormalizedPosition(1);
        if (end) setVerticalNormalizedPosition(0);
        if (up) scrollBy({0, -scrollSensitivity});
        if (down) scrollBy({0, scrollSensitivity});
    } else {
        if (home) setHorizontalNormalizedPosition(0);
        if (end) setHorizontalNormalizedPosition(1);
        if (up) scrollBy({scrollSensitivity, 0});
        if (down) scrollBy({-scrollSensitivity, 0});
    }
}

void ScrollView::update() {
    clamp();
    handleKeys();
}

bool ScrollView::scrollbarRect(Vec2& min, Vec2& max) const {
    if (!showScrollbar || !content_) return false;
    constexpr float kThickness = 8, kInset = 3, kShortest = 48;
    const int axis = vertical ? 1 : 0;
    if (axis == 0 && !horizontal) return false;
    float spare = 0, offset = 0;
    if (!measure(axis, spare, offset) || spare <= 0.5f) return false;
    const Span along = spanOf(viewport()->rect(), axis);
    const Span across = spanOf(viewport()->rect(), 1 - axis);
    const float length = along.max - along.min;
    // The thumb is to the bar as the viewport is to the content: length 600 with spare 1200 gives
    // 200, and at offset 600 it has travelled half of the remaining 400. Capping kShortest at
    // length keeps the clamp bounds in order for a viewport under 48 units.
    const float thumb = std::clamp(length * length / (length + spare), std::min(kShortest, length), length);
    const float travelled = std::clamp(offset / spare, 0.0f, 1.0f) * (length - thumb);
    if (axis == 1) {  // from the top down
        min = {across.max - kInset - kThickness, along.max - travelled - thumb};
        max = {across.max - kInset, along.max - travelled};
    } else {  // from the left along the bottom
        min = {along.min + travelled, across.min + kInset};
        max = {along.min + travelled + thumb, across.min + kInset + kThickness};
    }
    return true;
}

void ScrollView::drawScrollbar(DrawList& out, const DrawState& state) const {
    Vec2 min, max;
    if (!isActiveAndEnabled() || !scrollbarRect(min, max)) return;
    const Color c = scrollbarColor.withAlpha(scrollbarColor.a * state.alpha);
    if (c.a <= 0) return;
    // Screen y points down, so min and max swap vertically here; the rectangle is rebuilt from the
    // smaller coordinates and absolute differences.
    const Vec2 a = state.fit.toScreen(min), b = state.fit.toScreen(max);
    DrawCommand& cmd = out.add(DrawCommand::Kind::Rect);
    cmd.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    cmd.color = c;
    cmd.cornerRadius = std::min(cmd.rect.w, cmd.rect.h) / 2;
}

}  // namespace letrario
