// Keyboard navigation of any screen: Tab, Shift+Tab and the arrows move a visible ring over the
// controls, Enter or Space works the one ringed.
#pragma once
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Signal.h"
#include "engine/Vec2.h"
#include "engine/Weak.h"

namespace letrario {

class DrawList;
class EventSystem;
class GameObject;
class World;
struct ScreenFit;

// The keyboard focus is the event system's selected object; the ring shows it only once a key
// has been used to move it, and a press of the pointer puts it away again.
//
// The controls in reach are every active, interactable selectable (buttons, input fields, list
// entries) in drawing order, on the canvas or inside a list. A full-screen shade (a dialog's,
// which takes the pointer) shuts off whatever is drawn before it, so the focus stays in the
// topmost dialog. Tab goes forward and Shift+Tab back through them, wrapping round; the arrows
// go to the nearest control in their direction, within the focused entry's list when it is in
// one (Home and End go to that list's ends). A list scrolls to keep the focus in sight.
//
// Until the ring shows, Up, Down, Home and End scroll a list that scrolls by them
// (`ScrollView::arrowKeys`), and Tab stays with a screen whose answer field keeps it; Tab from
// nowhere, Shift+Tab or an arrow then brings the ring up.
//
// An input field that has the keys keeps the arrows left and right, Home, End and Enter for its
// text; Shift+Tab, Up and Down take the focus out of it, and Tab too unless the field keeps it
// (`InputField::keepsTab`, the answer fields of the game screens, where Tab passes a letter).
// Walked onto by the ring, such a field lets Tab go on (to its `InputField::tabNext` buttons,
// which follow it in the Tab order) until the player types in it.
class KeyboardFocus {
public:
    KeyboardFocus(World& world, EventSystem& events) : world_(world), events_(events) {}

    // A key went down: true when the focus used it (it is then not readable through Input).
    bool key(Key key, bool shift);
    // Typed text: true when it is the space of a Space key that worked a control.
    bool text(const std::string& text);
    // The pointer was pressed: the ring goes until the next navigation key.
    void pointerPressed() {
        shown_ = false;
        walkedOnto_ = nullptr;
    }

    bool ringShown() const;
    // The object the ring is around, or nullptr when none is shown.
    GameObject* ringed() const;
    // The controls the focus can reach now, in Tab order.
    std::vector<GameObject*> controls() const;
    // Moves the focus to an object and shows the ring there (nullptr: nothing focused).
    void focus(GameObject* object);
    // Called when the keyboard moved the focus onto something (spoken by a self-voicing game).
    Signal<GameObject*>& onFocusMoved() { return onFocusMoved_; }
    // F1: asks a self-voicing game to say its last words again.
    Signal<>& onRepeat() { return onRepeat_; }

    // Once a frame: while the keyboard is in use the ring never rests on nothing or behind a
    // dialog. A new screen or a dialog gets it on its first control; a dialog that closes gives
    // it back to the control it stood on before. A game screen whose answer field keeps the
    // keys places its own focus. The ring waits until the controls in reach have stood still
    // for a few frames, so that a menu sliding in gets it on its first item.
    void settle();

    // The ring, drawn by the world over everything else.
    void draw(DrawList& out, const ScreenFit& fit) const;

private:
    GameObject* current() const;
    void moveTo(GameObject* object);
    void step(int direction);
    void arrow(Vec2 direction);
    void end(bool last);
    void activate(GameObject* object);
    void scrollIntoView(GameObject* object);
    bool keptTab() const;
    bool listTakesArrows() const;

    World& world_;
    EventSystem& events_;
    bool shown_ = false;
    bool swallowSpace_ = false;
    // The answer field the ring was last walked onto by a key, until the player types in it.
    GameObject* walkedOnto_ = nullptr;
    // The controls the ring stood on, the latest last.
    std::vector<Weak<GameObject>> trail_;
    // The controls in reach at the last frames, and for how many frames they stayed the same.
    std::vector<GameObject*> lastReach_;
    int sameReachFrames_ = 0;
    Signal<GameObject*> onFocusMoved_;
    Signal<> onRepeat_;
};

}  // namespace letrario
