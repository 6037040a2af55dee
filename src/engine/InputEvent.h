// One event from the platform: pointer, wheel, key, typed text, window size or a request to quit.
#pragma once
#include <string>

#include "engine/Vec2.h"

namespace letrario {

// Keys the game reacts to; letters and digits arrive as typed text (a paste too).
// Space also arrives as typed text; F1 asks the game to say its last words again.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Space, F1 };

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Text, Quit };
    Type type = Type::PointerMove;
    Vec2 position;  // window pixels, y down (pointer events)
    Vec2 wheel;     // wheel steps, y up (Wheel)
    Key key = Key::Back;
    bool shift = false;  // Shift held (KeyDown)
    std::string text;  // UTF-8 (Text)

    static InputEvent pointer(Type type, Vec2 position) {
        InputEvent e;
        e.type = type;
        e.position = position;
        return e;
    }
    static InputEvent keyEvent(Type type, Key key, bool shift = false) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.shift = shift;
        return e;
    }
    static InputEvent typed(std::string text) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(text);
        return e;
    }
};

}  // namespace letrario
