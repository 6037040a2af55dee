/*
 * Moves the event system's selection by keys and draws a ring round it. key() sorts each key
 * press: some are left to the caller, some to a focused field, and the rest show the ring, move it
 * or work the ringed control. The moves pick from controls(), which is built afresh from the
 * object tree on each call, and go through moveTo() and focus(), which scroll the target into view
 * and remember it in trail_. settle() uses that trail when the ringed control is no longer in
 * reach.
 */
#include "engine/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/Selectable.h"
#include "engine/World.h"

namespace letrario {
namespace {

// An axis-aligned box in world units with y up, so max.y is the top edge.
struct Box {
    Vec2 min, max;
    Vec2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

Box boxOf(const GameObject& o) {
    const RectTransform& r = o.rect();
    const Vec2 a = r.toWorld().apply(r.localMin());
    const Vec2 b = r.toWorld().apply(r.localMax());
    // Sorting the two corners keeps min below max even when the transform mirrors the object.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Finds the nearest enabled list above the object. The search starts at the parent, so a list is
// not inside itself.
ScrollView* listOf(const GameObject& o) {
    for (GameObject* p = o.parent(); p; p = p->parent()) {
        if (p->hasRole(Component::ScrollRole)) {
            if (auto* s = p->getComponent<ScrollView>(); s && s->enabled()) return s;
        }
    }
    return nullptr;
}

bool isControl(const GameObject& o) {
    const Selectable* s = o.getComponent<Selectable>();
    if (!s || !s->isActiveAndEnabled() || !s->isInteractable()) return false;
    const Vec2 size = o.rect().size();
    // A control shrunk to nothing cannot be seen, so the ring should not stop on it.
    return size.x > 1 && size.y > 1;
}

bool raycastable(const GameObject& o) {
    if (!o.hasRole(Component::GraphicRole)) return false;
    for (const auto& c : o.components()) {
        if (!(c->roles() & Component::GraphicRole)) continue;
        // The role bit stands in for a type check: this cast is valid only while no class but
        // those derived from Graphic reports GraphicRole.
        const auto* g = static_cast<const Graphic*>(c.get());
        if (g->enabled() && g->raycastTarget()) return true;
    }
    return false;
}

bool hidesRaycasts(const GameObject& o) {
    if (!o.hasRole(Component::CanvasGroupRole)) return false;
    for (const auto* g : o.getComponents<CanvasGroup>()) {
        if (g->enabled() && !g->blocksRaycasts) return true;
    }
    return false;
}

}  // namespace

GameObject* KeyboardFocus::current() const {
    GameObject* s = events_.selected();
    // A selected object that has been hidden counts as no focus.
    return s && s->activeInHierarchy() ? s : nullptr;
}

bool KeyboardFocus::ringShown() const { return shown_ && current(); }

GameObject* KeyboardFocus::ringed() const { return ringShown() ? current() : nullptr; }

std::vector<GameObject*> KeyboardFocus::controls() const {
    const Vec2 canvas = world_.screenFit().canvasSize();
    std::vector<GameObject*> out;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        // Returning here leaves out the children too, so one such group hides its whole branch.
        if (!o.activeInHierarchy() || hidesRaycasts(o)) return;
        // A shade over the whole canvas takes the pointer from everything drawn before it.
        if (raycastable(o)) {
            const Box b = boxOf(o);
            // The unit of slack absorbs rounding in the layout. The shade's own children are
            // visited later, so they survive the clearing.
            if (b.min.x <= 1 && b.min.y <= 1 && b.max.x >= canvas.x - 1 && b.max.y >= canvas.y - 1) out.clear();
        }
        // Tested after the clearing, so a control that itself covers the canvas stays in reach.
        if (isControl(o)) {
            const Vec2 c = boxOf(o).centre();
            const bool onCanvas = c.x >= 0 && c.y >= 0 && c.x <= canvas.x && c.y <= canvas.y;
            // A list entry may lie off the canvas, since focus() scrolls it into view; elsewhere
            // such a control could not be seen.
            if (onCanvas || listOf(o)) out.push_back(&o);
        }
        for (const auto& child : o.children()) visit(*child);
    };
    for (const auto& r : world_.roots()) visit(*r);
    // A field's own buttons come right after it, ahead of the rest of the screen.
    for (size_t i = 0; i < out.size(); ++i) {
        const InputField* field = out[i]->getComponent<InputField>();
        if (!field || field->tabNext.empty()) continue;
        GameObject* const self = out[i];
        std::vector<GameObject*> next;
        for (GameObject* o : field->tabNext) {
            // Only buttons already in reach are moved; tabNext cannot bring in a hidden or shaded
            // one.
            if (o != self && std::find(out.begin(), out.end(), o) != out.end()) next.push_back(o);
        }
        std::erase_if(out, [&](GameObject* o) { return std::find(next.begin(), next.end(), o) != next.end(); });
        // The field is looked up again because the erasing may have shifted it.
        const auto at = std::find(out.begin(), out.end(), self) + 1;
        // Jumps past the buttons about to be inserted. For F, a, b, c with c as F's tabNext, the
        // order becomes F, c, a, b, i is set to 1 and the loop goes on at a. It is worked out
        // before the insert, which may invalidate `at`.
        i = static_cast<size_t>(at - out.begin()) + next.size() - 1;
        out.insert(at, next.begin(), next.end());
    }
    return out;
}

// A false result means the key was not used here and keeps its meaning for the caller.
bool KeyboardFocus::key(Key key, bool shift) {
    if (key == Key::F1 && !onRepeat_.empty()) {
        onRepeat_.invoke();
        return true;
    }
    if (key == Key::Back || key == Key::F1 || key == Key::Backspace || key == Key::Delete || key == Key::SelectAll)
        return false;
    if (InputField* field = events_.focusedField()) {
        // A field the ring was walked onto lets Tab walk on; once typed in, it keeps Tab again.
        const bool walking = shown_ && walkedOnto_ == events_.selected();
        // For a field with keepsTab, plain Tab leaves only while the ring has walked onto it and
        // nothing has been typed since.
        const bool leaves =
            (key == Key::Tab && (shift || !field->keepsTab || walking)) || key == Key::Up || key == Key::Down;
        if (!leaves) return false;
        // The focus sits on the field from here on, ring or not.
        shown_ = true;
    }
    GameObject* at = current();
    // A ring left on a control that was hidden or disabled is treated as not shown, so the next
    // key looks for a place anew.
    if (!shown_ || !at || !isControl(*at)) {
        // The first key shows where the focus is (or puts it on the first control), except
        // the keys that keep their own meaning until then: Enter and Space, Tab where an
        // answer field keeps it, and the vertical arrows where a list scrolls by them.
        if (key == Key::Enter || key == Key::Space) return false;
        if (key == Key::Tab && !shift && keptTab()) return false;
        if ((key == Key::Up || key == Key::Down || key == Key::Home || key == Key::End) && listTakesArrows())
            return false;
        const std::vector<GameObject*> all = controls();
        if (all.empty()) return false;
        // A selection still in reach gets the ring where it is, without a step; otherwise
        // Shift+Tab starts at the last control and other keys at the first.
        if (at && std::find(all.begin(), all.end(), at) != all.end()) {
            shown_ = true;
            moveTo(at);
        } else {
            moveTo(key == Key::Tab && shift ? all.back() : all.front());
        }
        return true;
    }
    switch (key) {
        case Key::Tab: step(shift ? -1 : 1); return true;
        case Key::Left: arrow({-1, 0}); return true;
        case Key::Right: arrow({1, 0}); return true;
        case Key::Up: arrow({0, 1}); return true;
        case Key::Down: arrow({0, -1}); return true;
        case Key::Home: end(false); return true;
        case Key::End: end(true); return true;
        case Key::Enter:
        case Key::Space:
            // A Space key press is followed by a typed space, which text() must swallow or it
            // could land in a field that the activation has just focused. Enter clears the flag.
            swallowSpace_ = key == Key::Space;
            activate(at);
            return true;
        default: return false;
    }
}

bool KeyboardFocus::keptTab() const {
    // Hidden for a moment (a verdict, a screen without questions) it still keeps it.
    for (const InputField* f : world_.findComponents<InputField>(true)) {
        if (f->keepsTab) return true;
    }
    return false;
}

bool KeyboardFocus::listTakesArrows() const {
    for (const ScrollView* s : world_.findComponents<ScrollView>()) {
        if (s->arrowKeys && s->isActiveAndEnabled() && s->canScroll()) return true;
    }
    return false;
}

bool KeyboardFocus::text(const std::string& text) {
    // Ordinary typing ends the walk, so a field with keepsTab has Tab to itself again.
    if (!swallowSpace_) {
        walkedOnto_ = nullptr;
        return false;
    }
    // The flag is good for one piece of text, whether or not that is a space.
    swallowSpace_ = false;
    return text == " ";
}

void KeyboardFocus::focus(GameObject* object) {
    shown_ = object != nullptr;
    events_.setSelected(object);
    if (object) {
        // Removes dead entries and the object's earlier place, so the trail holds it once:
        // visiting A, B, A leaves B, A.
        std::erase_if(trail_, [object](const Weak<GameObject>& w) { return !w || w.get() == object; });
        trail_.push_back(object);
        scrollIntoView(object);
        onFocusMoved_.invoke(object);
    }
}

void KeyboardFocus::moveTo(GameObject* object) {
    // The mark is set here and not in focus(), so placing the focus directly on a field does not
    // by itself let Tab walk on.
    walkedOnto_ = object && object->getComponent<InputField>() ? object : nullptr;
    focus(object);
}

void KeyboardFocus::settle() {
    if (!shown_ || events_.focusedField() || keptTab()) return;
    GameObject* at = current();
    const std::vector<GameObject*> all = controls();
    auto reachable = [&](GameObject* o) { return o && std::find(all.begin(), all.end(), o) != all.end(); };
    // A changed list starts again at 0 and reaches 8 on the eighth later call that finds it the
    // same. lastReach_ is only compared, so pointers in it to destroyed objects are not followed.
    sameReachFrames_ = all == lastReach_ ? sameReachFrames_ + 1 : 0;
    lastReach_ = all;
    constexpr int kStillFrames = 8;
    if (all.empty() || reachable(at) || sameReachFrames_ < kStillFrames) return;
    // Latest first, so closing a dialog returns to the control used just before it.
    for (auto it = trail_.rbegin(); it != trail_.rend(); ++it) {
        if (reachable(it->get())) {
            focus(it->get());
            return;
        }
    }
    focus(all.front());
}

void KeyboardFocus::step(int direction) {
    const std::vector<GameObject*> all = controls();
    if (all.empty()) return;
    auto it = std::find(all.begin(), all.end(), current());
    const int n = static_cast<int>(all.size());
    // If the focus is not in the list, forward starts from -1 and lands on the first control,
    // backward starts from 0 and wraps to the last.
    const int from = it == all.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(it - all.begin());
    // The second modulo is needed because % keeps the sign in C++: with 4 controls, back from 0
    // gives -1, then 3.
    moveTo(all[static_cast<size_t>(((from + direction) % n + n) % n)]);
}

void KeyboardFocus::arrow(Vec2 direction) {
    // key() calls this only with a current control, so `at` is not null here; the same holds in
    // end().
    GameObject* at = current();
    const ScrollView* list = listOf(*at);
    const Box here = boxOf(*at);
    const Vec2 from = here.centre();
    const bool horizontal = direction.x != 0;
    const float sign = horizontal ? direction.x : direction.y;
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* o : controls()) {
        // From inside a list only its own entries count; from outside, list entries are candidates
        // as well.
        if (o == at || (list && listOf(*o) != list)) continue;
        const Box box = boxOf(*o);
        const Vec2 d = box.centre() - from;
        // `along` is the distance between the centres in the arrow's direction, `across` the
        // distance sideways from it.
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // The space between the two boxes, ahead and to the side: a wide control (the answer
        // field) goes down to the row just under it, not to a key further down in line with
        // its centre.
        const float farEdge = horizontal ? (sign > 0 ? here.max.x : here.min.x) : (sign > 0 ? here.max.y : here.min.y);
        const float nearEdge = horizontal ? (sign > 0 ? box.min.x : box.max.x) : (sign > 0 ? box.min.y : box.max.y);
        // Boxes that touch or overlap in the arrow's direction have no gap.
        const float gap = std::max(0.0f, (nearEdge - farEdge) * sign);
        const float side = horizontal ? std::max(0.0f, std::max(here.min.y, box.min.y) - std::min(here.max.y, box.max.y))
                                      : std::max(0.0f, std::max(here.min.x, box.min.x) - std::min(here.max.x, box.max.x));
        // Only what lies ahead: within 45 degrees either side, or side by side with it.
        if (along <= 1 || (across > along && side > 0)) continue;
        // Nearest first, a control off to the side counting as twice as far; between equals,
        // the one most in line.
        const float score = gap + 2 * side + 0.01f * across;
        // Down from a field spanning x 0 to 400, y 100 to 140: a key at x 0 to 80, y 50 to 90
        // scores 10 + 0 + 1.6 = 11.6, while one at x 160 to 240, y 0 to 40, right under the
        // centre, scores 60. The nearer row wins. On a tie the control earlier in Tab order stays.
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best) moveTo(best);
}

void KeyboardFocus::end(bool last) {
    GameObject* at = current();
    const ScrollView* list = listOf(*at);
    std::vector<GameObject*> group;
    for (GameObject* o : controls()) {
        // Without a list around the focus, the group is everything in reach.
        if (!list || listOf(*o) == list) group.push_back(o);
    }
    if (!group.empty()) moveTo(last ? group.back() : group.front());
}

void KeyboardFocus::activate(GameObject* object) {
    if (InputField* field = object->getComponent<InputField>()) {
        if (!field->isFocused()) field->activate();
        return;
    }
    // The receiver may be another object than the ringed one, so the event carries both: `hit` is
    // the ringed object, `pressed` the receiver.
    GameObject* receiver = EventSystem::receiverFor(object, PointerHandler::Click);
    if (!receiver) return;
    PointerEvent e;
    e.position = boxOf(*object).centre();
    e.pressPosition = e.position;
    e.hit = object;
    e.pressed = receiver;
    events_.deliver(receiver, PointerHandler::Click, e);
}

void KeyboardFocus::scrollIntoView(GameObject* object) {
    ScrollView* list = listOf(*object);
    if (!list || !list->viewport()) return;
    // The boxes are read from the transforms, so pending layout has to be done first; the second
    // call below applies the scroll before anything reads positions again.
    world_.layout();
    const Box view = boxOf(*list->viewport());
    const Box b = boxOf(*object);
    constexpr float margin = 16;
    if (list->vertical) {
        // With the view's top at 100 and the entry's at 110, the list is scrolled by 100 - 110 -
        // 16 = -26. If both edges stick out, only the top is handled.
        if (b.max.y + margin > view.max.y) list->scrollBy({0, view.max.y - b.max.y - margin});
        else if (b.min.y - margin < view.min.y) list->scrollBy({0, view.min.y - b.min.y + margin});
    }
    if (list->horizontal) {
        if (b.max.x + margin > view.max.x) list->scrollBy({view.max.x - b.max.x - margin, 0});
        else if (b.min.x - margin < view.min.x) list->scrollBy({view.min.x - b.min.x + margin, 0});
    }
    world_.layout();
}

void KeyboardFocus::draw(DrawList& out, const ScreenFit& fit) const {
    GameObject* o = ringed();
    if (!o) return;
    const Box b = boxOf(*o);
    const Vec2 a = fit.toScreen(b.min);
    const Vec2 c = fit.toScreen(b.max);
    // Amber with a dark edge outside, so it shows on light and dark screens alike.
    const float gap = std::max(2.0f, 4 * fit.scale);
    // The lower bounds keep the ring visible on small windows: at scale 0.25 the thickness would
    // be 1.5 and is raised to 3.
    const float thick = std::max(3.0f, 6 * fit.scale);
    const float edge = std::max(1.0f, 2 * fit.scale);
    // min and abs are used because the two corners may change order on the screen, where y runs
    // down.
    const ScreenRect inner{std::min(a.x, c.x) - gap, std::min(a.y, c.y) - gap, std::abs(c.x - a.x) + 2 * gap,
                           std::abs(c.y - a.y) + 2 * gap};
    auto frame = [&](ScreenRect r, float t, Color colour) {
        // The bars lie outside r. The top and bottom ones include the corners and the side ones do
        // not, so no two overlap.
        const ScreenRect sides[] = {{r.x - t, r.y - t, r.w + 2 * t, t},
                                    {r.x - t, r.y + r.h, r.w + 2 * t, t},
                                    {r.x - t, r.y, t, r.h},
                                    {r.x + r.w, r.y, t, r.h}};
        for (const ScreenRect& s : sides) {
            DrawCommand& cmd = out.add(DrawCommand::Kind::Rect);
            cmd.rect = s;
            cmd.color = colour;
        }
    };
    // The dark frame starts where the amber one ends, so neither covers the other.
    frame({inner.x - thick, inner.y - thick, inner.w + 2 * thick, inner.h + 2 * thick}, edge,
          Color{0.13f, 0.1f, 0.05f, 1});
    frame(inner, thick, Color{1, 0.76f, 0.2f, 1});
}

}  // namespace letrario
