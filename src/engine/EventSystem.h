// Routes pointer, key and text events to the objects under the pointer and the focused field.
#pragma once
#include "engine/InputEvent.h"
#include "engine/KeyboardFocus.h"
#include "engine/PointerHandler.h"
#include "engine/Vec2.h"
#include "engine/Weak.h"

namespace letrario {

class Component;
class GameObject;
class InputField;
class Selectable;
class World;

// One pointer (mouse or first finger). See PointerHandler for how the receiver is chosen.
// A press selects the selectable it lands on (a button, an input field) and deselects the
// previous one; an input field keeps the keyboard focus while it is selected. Typed text goes
// to the focused field; Backspace, Delete, arrows, Home and End edit it; Enter submits it and
// is also readable by every component through Input, as Tab and the back key are.
class EventSystem {
public:
    // Movement, in layout units, that turns a press into a drag.
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(World& world) : world_(world), keyboard_(world, *this) {}

    // True when the event was used up by the keyboard's focus (see KeyboardFocus); the world
    // then keeps it from the components that poll Input.
    bool handle(const InputEvent& event, Vec2 layoutPoint);
    KeyboardFocus& keyboard() { return keyboard_; }
    const KeyboardFocus& keyboard() const { return keyboard_; }
    // Sends one pointer event to the handlers of an object, as the pointer would.
    static void deliver(GameObject* receiver, PointerHandler::Event event, PointerEvent& e) { send(receiver, event, e); }

    // The topmost object that can take the pointer at a layout point, or nullptr.
    GameObject* raycast(Vec2 layoutPoint) const;
    // The object that would receive `event` for a hit on `hit` (walking up the parents).
    static GameObject* receiverFor(GameObject* hit, PointerHandler::Event event);

    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object);
    InputField* focusedField() const;
    GameObject* dragging() const { return dragged_.get(); }
    GameObject* pressed() const { return pressed_.get(); }
    GameObject* hovered() const { return hovered_.get(); }

private:
    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    void wheel(Vec2 point, Vec2 steps);
    bool key(Key key, bool shift);
    bool text(const std::string& text);
    void updateHover(GameObject* hit, PointerEvent& e);
    PointerEvent makeEvent(Vec2 point, GameObject* hit) const;
    static void send(GameObject* receiver, PointerHandler::Event event, PointerEvent& e);

    World& world_;
    KeyboardFocus keyboard_;
    Weak<GameObject> pressed_;
    Weak<GameObject> clickCandidate_;
    Weak<GameObject> dragCandidate_;
    Weak<GameObject> dragged_;
    Weak<GameObject> hovered_;
    Weak<GameObject> selected_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool pointerDown_ = false;
    bool eligibleForClick_ = false;
};

}  // namespace letrario
