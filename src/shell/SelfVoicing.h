// Play by ear: with the setting on, the game says what the keyboard's focus lands on and what
// happens in a game, in the interface language, each utterance cutting off the one before.
#pragma once
#include <functional>
#include <string>

namespace letrario {

class GameObject;
class World;

class SelfVoicing {
public:
    static bool isOn();
    // Says a text when play by ear is on (whatever the spoken-clues switch says).
    static void say(const std::string& text);
    // Says the last utterance again (F1).
    static void repeat();
    static const std::string& last();
    // What a control is called aloud: the texts shown inside it, or its translated name.
    static std::string labelOf(const GameObject& control);
    // Speaks every move of the keyboard's focus and answers F1, for as long as the world lives.
    static void attach(World& world);
    // Tests listen here to every utterance, in order.
    static inline std::function<void(const std::string&)> recorder;
};

}  // namespace letrario
