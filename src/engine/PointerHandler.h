// The pointer calls a component can receive: enter, exit, press, release, click, drag and drop.
#pragma once
#include "engine/Vec2.h"

namespace letrario {

class GameObject;

struct PointerEvent {
    Vec2 position;       // layout units
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the previous pointer event
    Vec2 scroll;         // wheel steps (scroll calls)
    GameObject* hit = nullptr;      // topmost object under the pointer, if any
    GameObject* pressed = nullptr;  // the object that took the press
    GameObject* dragged = nullptr;  // the object being dragged (drop and drag calls)
};

// A component that also derives from PointerHandler receives the calls named by
// pointerEvents(). The event system finds the receiver by starting at the topmost object
// under the pointer that can be hit (an active Graphic with raycastTarget, not under a canvas
// group that lets the pointer through, not clipped away) and walking up to the first object
// with an enabled component that takes that call; every such component on that object gets it.
// Order on release: up, click (when released on the object that took the press and no drag
// began), drop (on the object under the pointer), end of drag.
class PointerHandler {
public:
    enum Event : unsigned {
        Enter = 1u << 0,
        Exit = 1u << 1,
        Down = 1u << 2,
        Up = 1u << 3,
        Click = 1u << 4,
        BeginDrag = 1u << 5,
        Drag = 1u << 6,
        EndDrag = 1u << 7,
        Drop = 1u << 8,
        Scroll = 1u << 9,
    };

    virtual ~PointerHandler() = default;
    virtual unsigned pointerEvents() const = 0;

    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerClick(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
    virtual void onDrop(PointerEvent&) {}
    virtual void onScroll(PointerEvent&) {}
};

}  // namespace letrario
