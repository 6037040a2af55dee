/*
 * Turns raw input into calls on components. A pointer event is raycast to the topmost object under
 * the point, then climbs the parents to the nearest object with a handler for it. A press stores
 * its position and receivers, moves use them to start and feed a drag, and the release sends the
 * closing events and clears the receivers, so the three depend on that order. Objects are held
 * through Weak between events because handlers may destroy them. Keys and text go to the keyboard
 * focus first, then to the focused input field.
 */
#include "engine/EventSystem.h"

#include <functional>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Selectable.h"
#include "engine/World.h"

namespace letrario {
namespace {

PointerHandler* handlerOf(Component& c, PointerHandler::Event event) {
    // The role bit is a cheap test that spares components without it the dynamic_cast.
    if (!(c.roles() & Component::PointerRole) || !c.isActiveAndEnabled()) return nullptr;
    auto* h = dynamic_cast<PointerHandler*>(&c);
    return h && (h->pointerEvents() & event) ? h : nullptr;
}

// Stops at the nearest enabled Selectable without asking whether it is interactable, so a
// non-interactable control hides the selectables above it. pointerDown() makes that test itself.
Selectable* selectableAbove(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
        }
    }
    return nullptr;
}

}  // namespace

// Depth-first search that ends at its first hit. An inactive object, a canvas group that does not
// block raycasts or a mask that misses the point cuts off the whole subtree. An ordinary parent's
// rectangle does not limit its children, so a child lying outside its parent can still be hit.
GameObject* EventSystem::raycast(Vec2 point) const {
    // Topmost first: children after their parent, later siblings over earlier ones.
    std::function<GameObject*(GameObject&)> visit = [&](GameObject& o) -> GameObject* {
        if (!o.activeInHierarchy()) return nullptr;
        if (o.hasRole(Component::CanvasGroupRole)) {
            for (const auto& g : o.getComponents<CanvasGroup>()) {
                if (g->enabled() && !g->blocksRaycasts) return nullptr;
            }
        }
        if (o.hasRole(Component::RectMaskRole)) {
            auto* mask = o.getComponent<RectMask>();
            if (mask->enabled() && !o.rect().containsWorldPoint(point)) return nullptr;
        }
        const auto& kids = o.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (GameObject* hit = visit(**it)) return hit;
        }
        if (o.hasRole(Component::GraphicRole)) {
            for (const auto& c : o.components()) {
                // The static_cast is valid because addComponent() sets this bit only after a
                // dynamic_cast to Graphic succeeded.
                auto* g = (c->roles() & Component::GraphicRole) ? static_cast<Graphic*>(c.get()) : nullptr;
                if (g && g->enabled() && g->raycastTarget() && o.rect().containsWorldPoint(point)) return &o;
            }
        }
        // A list takes the pointer over its whole area, so the gaps between its rows scroll too.
        if (o.hasRole(Component::ScrollRole) && o.rect().containsWorldPoint(point)) {
            for (const auto* s : o.getComponents<ScrollView>()) {
                if (s->enabled()) return &o;
            }
        }
        return nullptr;
    };
    const auto& roots = world_.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (GameObject* hit = visit(**it)) return hit;
    }
    return nullptr;
}

GameObject* EventSystem::receiverFor(GameObject* hit, PointerHandler::Event event) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (handlerOf(*c, event)) return o;
        }
    }
    return nullptr;
}

void EventSystem::send(GameObject* receiver, PointerHandler::Event event, PointerEvent& e) {
    if (!receiver) return;
    // Collect first: a handler may add or remove components.
    std::vector<Weak<Component>> targets;
    for (const auto& c : receiver->components()) {
        if (handlerOf(*c, event)) targets.emplace_back(c.get());
    }
    // Each handler is looked up again, because an earlier one in this loop may have destroyed or
    // disabled the component. The receiver itself is not touched after the collection, so it may
    // go away too.
    for (auto& weak : targets) {
        Component* c = weak.get();
        if (!c) continue;
        PointerHandler* h = handlerOf(*c, event);
        if (!h) continue;
        switch (event) {
            case PointerHandler::Enter: h->onPointerEnter(e); break;
            case PointerHandler::Exit: h->onPointerExit(e); break;
            case PointerHandler::Down: h->onPointerDown(e); break;
            case PointerHandler::Up: h->onPointerUp(e); break;
            case PointerHandler::Click: h->onPointerClick(e); break;
            case PointerHandler::BeginDrag: h->onBeginDrag(e); break;
            case PointerHandler::Drag: h->onDrag(e); break;
            case PointerHandler::EndDrag: h->onEndDrag(e); break;
            case PointerHandler::Drop: h->onDrop(e); break;
            case PointerHandler::Scroll: h->onScroll(e); break;
        }
    }
}

// The delta is measured from lastPosition_, so a move must update that field only after making its
// event. pointerDown() sets it beforehand, which gives a press a zero delta.
PointerEvent EventSystem::makeEvent(Vec2 point, GameObject* hit) const {
    PointerEvent e;
    e.position = point;
    e.pressPosition = pressPosition_;
    e.delta = point - lastPosition_;
    e.hit = hit;
    e.pressed = pressed_.get();
    e.dragged = dragged_.get();
    return e;
}

bool EventSystem::handle(const InputEvent& event, Vec2 point) {
    switch (event.type) {
        case InputEvent::Type::KeyDown: return key(event.key, event.shift);
        case InputEvent::Type::Text: return text(event.text);
        default: break;
    }
    switch (event.type) {
        case InputEvent::Type::PointerDown: pointerDown(point); break;
        case InputEvent::Type::PointerMove: pointerMove(point); break;
        case InputEvent::Type::PointerUp: pointerUp(point); break;
        case InputEvent::Type::Wheel: wheel(point, event.wheel); break;
        default: break;
    }
    // Pointer events are not reported as used up; only keys and text can be.
    return false;
}

void EventSystem::updateHover(GameObject* hit, PointerEvent& e) {
    GameObject* now = receiverFor(hit, PointerHandler::Enter);
    GameObject* before = hovered_.get();
    // Receivers are compared, not hits, so moving between two children without Enter handlers of
    // their own, under one parent that has one, sends nothing.
    if (now == before) return;
    if (before) send(before, PointerHandler::Exit, e);
    hovered_ = now;
    if (now) send(now, PointerHandler::Enter, e);
}

void EventSystem::pointerDown(Vec2 point) {
    GameObject* hit = raycast(point);
    pressPosition_ = point;
    lastPosition_ = point;
    pointerDown_ = true;
    eligibleForClick_ = true;
    keyboard_.pointerPressed();
    PointerEvent e = makeEvent(point, hit);
    updateHover(hit, e);

    // Selection: what the press lands on, or nothing.
    Selectable* target = selectableAbove(hit);
    // A press on empty space or on a non-interactable control still clears the old selection. A
    // press on the object already selected leaves it alone, so an input field does not lose and
    // regain its focus.
    if (!target || &target->gameObject() != selected_.get()) setSelected(nullptr);
    if (target && target->isInteractable()) setSelected(&target->gameObject());

    GameObject* receiver = receiverFor(hit, PointerHandler::Down);
    clickCandidate_ = receiverFor(hit, PointerHandler::Click);
    // An object that handles Click but not Down still counts as pressed and can get Up later. The
    // Down sent to it below then finds no handler.
    if (!receiver) receiver = clickCandidate_.get();
    pressed_ = receiver;
    // Looked up apart from the press receiver, so a button can take the press while one of its
    // parents takes the drag.
    dragCandidate_ = receiverFor(hit, PointerHandler::BeginDrag);
    e.pressed = receiver;
    send(receiver, PointerHandler::Down, e);
}

void EventSystem::pointerMove(Vec2 point) {
    GameObject* hit = raycast(point);
    PointerEvent e = makeEvent(point, hit);
    updateHover(hit, e);
    if (pointerDown_) {
        // With the threshold of 10, a press at (0, 0) becomes a drag at (6, 8), exactly 10 away,
        // but not at (6, 7), about 9.2 away. Without a drag candidate no drag starts, and the
        // click stays possible however far the pointer moves.
        if (!dragged_ && dragCandidate_ && (point - pressPosition_).length() >= kDragThreshold) {
            dragged_ = dragCandidate_.get();
            eligibleForClick_ = false;
            e.dragged = dragged_.get();
            // The drag begins where the press was; this move is its first step.
            e.delta = point - pressPosition_;
            // The delta above replaces the one since the last move: after a press at (0, 0) and
            // moves to (3, 4) and (6, 8) it is (6, 8), not (3, 4), so the way covered below the
            // threshold is not lost. The begin event is a copy, which leaves that delta intact for
            // the Drag that follows.
            PointerEvent begin = e;
            begin.position = pressPosition_;
            begin.delta = {};
            send(dragged_.get(), PointerHandler::BeginDrag, begin);
        }
        // Read again because the BeginDrag handler may have destroyed the object.
        if (GameObject* d = dragged_.get()) {
            e.dragged = d;
            send(d, PointerHandler::Drag, e);
        }
    }
    lastPosition_ = point;
}

void EventSystem::pointerUp(Vec2 point) {
    if (!pointerDown_) return;
    // A release away from the last position is first played as a move while pointerDown_ is still
    // true, so a drag gets its final step, or even starts here and cancels the click.
    if ((point - lastPosition_).length() > 0) pointerMove(point);
    pointerDown_ = false;
    GameObject* hit = raycast(point);
    PointerEvent e = makeEvent(point, hit);
    send(pressed_.get(), PointerHandler::Up, e);
    GameObject* clickReceiver = receiverFor(hit, PointerHandler::Click);
    // Press and release must find the same click receiver, though they may hit different children
    // of it.
    if (eligibleForClick_ && clickReceiver && clickReceiver == clickCandidate_.get()) {
        send(clickReceiver, PointerHandler::Click, e);
    }
    if (GameObject* d = dragged_.get()) {
        e.dragged = d;
        send(receiverFor(hit, PointerHandler::Drop), PointerHandler::Drop, e);
        send(d, PointerHandler::EndDrag, e);
    }
    // Cleared only after the handlers have run, so pressed() and dragging() still answer inside
    // them.
    pressed_ = nullptr;
    clickCandidate_ = nullptr;
    dragCandidate_ = nullptr;
    dragged_ = nullptr;
    eligibleForClick_ = false;
    lastPosition_ = point;
}

void EventSystem::wheel(Vec2 point, Vec2 steps) {
    GameObject* hit = raycast(point);
    PointerEvent e = makeEvent(point, hit);
    e.scroll = steps;
    send(receiverFor(hit, PointerHandler::Scroll), PointerHandler::Scroll, e);
}

void EventSystem::setSelected(GameObject* object) {
    GameObject* before = selected_.get();
    if (before == object) return;
    selected_ = object;
    if (before) {
        if (Selectable* s = before->getComponent<Selectable>()) s->onDeselect();
    }
    // onDeselect() may have changed the selection again or destroyed the object, so onSelect() is
    // called only if the object is still the selected one.
    if (object && selected_.get() == object) {
        if (Selectable* s = object->getComponent<Selectable>()) s->onSelect();
    }
}

InputField* EventSystem::focusedField() const {
    GameObject* s = selected_.get();
    if (!s) return nullptr;
    InputField* field = s->getComponent<InputField>();
    return field && field->isFocused() && field->isActiveAndEnabled() ? field : nullptr;
}

// A key used by the keyboard focus does not reach the field. A key given to the field still
// returns false, so components that poll Input see it as well.
bool EventSystem::key(Key key, bool shift) {
    if (keyboard_.key(key, shift)) return true;
    if (InputField* field = focusedField()) field->keyPressed(key);
    return false;
}

bool EventSystem::text(const std::string& text) {
    if (keyboard_.text(text)) return true;
    if (InputField* field = focusedField()) field->typeText(text);
    return false;
}

}  // namespace letrario
