// What the keyboard and pointer did this frame, for components that poll (the back key, Enter).
#pragma once
#include <set>
#include <string>

#include "engine/InputEvent.h"
#include "engine/Vec2.h"

namespace letrario {

class Input {
public:
    // The key went down during this frame.
    bool keyDown(Key key) const { return down_.count(key) > 0; }
    bool keyUp(Key key) const { return up_.count(key) > 0; }
    bool keyHeld(Key key) const { return held_.count(key) > 0; }
    // Text typed during this frame (also when no input field has the focus).
    const std::string& typedText() const { return typed_; }
    // Layout units.
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerReleased() const { return pointerReleased_; }

    // Driven by the world.
    void beginFrame();
    void record(const InputEvent& event, Vec2 layoutPoint);

private:
    std::set<Key> down_, up_, held_;
    std::string typed_;
    Vec2 pointer_;
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
};

}  // namespace letrario
