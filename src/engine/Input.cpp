/*
 * Collects events into state that components can poll. Key presses and releases, typed text and
 * pointer clicks last until the next beginFrame(), so that call must come before the frame's
 * record() calls; held keys and the pointer position carry over.
 */
#include "engine/Input.h"

namespace letrario {

void Input::beginFrame() {
    down_.clear();
    up_.clear();
    typed_.clear();
    pointerPressed_ = false;
    pointerReleased_ = false;
}

void Input::record(const InputEvent& event, Vec2 layoutPoint) {
    switch (event.type) {
        case InputEvent::Type::KeyDown:
            down_.insert(event.key);
            held_.insert(event.key);
            break;
        // A key tapped within one frame ends up in both down_ and up_, though not in held_.
        case InputEvent::Type::KeyUp:
            up_.insert(event.key);
            held_.erase(event.key);
            break;
        case InputEvent::Type::Text: typed_ += event.text; break;
        case InputEvent::Type::PointerDown:
            pointer_ = layoutPoint;
            pointerHeld_ = true;
            pointerPressed_ = true;
            break;
        case InputEvent::Type::PointerUp:
            pointer_ = layoutPoint;
            pointerHeld_ = false;
            pointerReleased_ = true;
            break;
        case InputEvent::Type::PointerMove: pointer_ = layoutPoint; break;
        case InputEvent::Type::Wheel:
        case InputEvent::Type::Quit: break;
    }
}

}  // namespace letrario
