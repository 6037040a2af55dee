// Play by ear: with the setting on, the game says what the keyboard's focus lands on and what
// happens in a game, in the interface language, each utterance cutting off the one before.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

namespace letrario {

class GameObject;
class World;

class SelfVoicing {
public:
    static bool isOn();
    // Says a text when play by ear is on (whatever the spoken-clues switch says).
    static void say(const std::string& text);
    // Says the clue the player now faces (`bare`: the clue alone, when `text` carries more).
    static void sayClue(const std::string& text, const std::string& bare = {});
    // Says a verdict; until another clue than the one read next, F1 says it with that clue.
    static void sayVerdict(const std::string& text);
    // The game is over: no clue is faced any more.
    static void noClue();
    // Says the last utterance again (F1); after a verdict, the verdict and then the clue the
    // player faces (the one still to be answered, or the next one once shown).
    static void repeat();
    static const std::string& last();
    // What a control is called aloud: the texts shown inside it, or its translated name.
    static std::string labelOf(const GameObject& control);
    // The last resort for a control with neither texts nor a "control_" translation.
    static std::string fallbackName(const std::string& objectName);
    // A switch said with its state: "Read clues aloud, on".
    static std::string switchState(const std::string& nameTag, bool on);
    // The state a control stands in, said after its name: the speaker button's on or off, the
    // Rosco mode chip's "selected" and what Enter switches it to; "" for any other control.
    static std::string stateOf(const GameObject& control);
    // The translation tag of a control's name: "ButtonBack" -> "control_back", the entries of a
    // list by their kind ("ButtonEscalera12" -> "control_escalera").
    static std::string nameTag(const std::string& objectName);
    // Speaks every move of the keyboard's focus and answers F1, for as long as the world lives.
    static void attach(World& world);
    // Tests listen here to every utterance, in order.
    static inline std::function<void(const std::string&)> recorder;

    // --- what the game screens say, in the interface language
    // "Right: abeja" or "Wrong"; the word is given only once the answer is right.
    static std::string verdict(bool right, const std::string& word);
    // A miss where the screen then shows the right answer: "Wrong, it was: abeja" ("Wrong" when
    // none is shown).
    static std::string missed(const std::string& shownAnswer);
    // "Score: 3".
    static std::string score(int points);
    // The clock's warnings: every whole minute left, then 30, 10 and 5 seconds.
    static bool isTimeWarning(int secondsLeft);
    // "2 minutes left", "30 seconds left".
    static std::string timeLeft(int secondsLeft);
    // Parts of one utterance joined as sentences ("Right: abeja. Score: 3"); empty parts are
    // skipped. One utterance, so that the next one does not cut the verdict from the score.
    static std::string sentence(std::initializer_list<std::string> parts);
    // A translated text with %1, %2 ... put in.
    static std::string fill(const std::string& tag, std::initializer_list<int> values);
    // The same with words put in ("%1 in position %2" -> "A in position 1").
    static std::string fillWords(const std::string& tag, std::initializer_list<std::string> values);
    // What a sighted player reads of a word's pattern ("C A _ _" shown in letter boxes): its
    // length and where each shown letter stands, "4 letters: C in position 1, A in position 2".
    static std::string wordShape(const std::string& pattern);
    // "R in position 3": one letter of a pattern, its place counted from 1.
    static std::string letterAt(const std::string& letter, int position);
};

}  // namespace letrario
