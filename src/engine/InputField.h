// A one-line text entry: focus, typed text, caret, character limit, submit on Enter.
#pragma once
#include <string>
#include <vector>

#include "engine/CallList.h"
#include "engine/Color.h"
#include "engine/InputEvent.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace letrario {

class GameObject;
class Text;

// Pressing the field selects it and gives it the keyboard focus (the caret goes to the end);
// pressing anything else takes the focus away. While focused, typed text is inserted at the
// caret (up to characterLimit code points when it is above 0; what does not fit is dropped and
// the text flashes, so a cut paste is seen), Backspace and Delete remove a character, Left,
// Right, Home and End move the caret, select-all selects the whole text, and Enter submits (the
// field keeps the focus). Typing over a selection replaces it. The shown text lives in
// textComponent and scrolls sideways to keep the caret inside its box; the placeholder shows
// while the text is empty.
class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and puts the caret at its end; onValueChanged fires
    // when it changed.
    void setText(const std::string& text);
    bool isFocused() const { return focused_; }
    // While focused, Tab stays with the screen (read through Input) rather than moving the
    // keyboard's focus on.
    bool keepsTab = false;
    // The controls the keyboard's Tab reaches right after the field, whatever their place on
    // the screen (a game's help and answer buttons, before its on-screen keys).
    std::vector<GameObject*> tabNext;
    // Selects the field, as a press on it does.
    void activate();
    void deactivate();
    // The caret, in code points from the start.
    int caret() const { return caret_; }
    void setCaret(int position);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit) { characterLimit_ = limit; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // The whole text selected (typing replaces it, Backspace removes it).
    void selectAll();
    bool hasSelection() const { return anchor_ >= 0 && anchor_ != caret_; }
    // Typed text inserted at the caret as if typed, focused or not (an on-screen keyboard).
    void insert(const std::string& utf8);
    // While a verdict shows in the field, what the player types is kept aside instead of being
    // added to the verdict; nextAnswer() then empties the field for the next question and puts
    // what was kept aside in it.
    void holdTyping();
    void nextAnswer();
    bool holdingTyping() const { return holding_; }
    // The first character shown (the text scrolls when it is wider than its box).
    int firstShown() const { return firstShown_; }
    // True while the text flashes after typing or a paste was cut at the limit.
    bool flashingCut() const { return cutFlash_ > 0; }
    Text* textComponent() const { return textComponent_; }
    void setTextComponent(Text* text) {
        textComponent_ = text;
        refreshView();
    }
    void setPlaceholder(GameObject* placeholder) {
        placeholder_ = placeholder;
        refreshView();
    }

    Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    // Enter while focused.
    Signal<const std::string&>& onSubmit() { return onSubmit_; }
    // The focus went away.
    Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

    // Called by the event system while the field has the focus.
    void typeText(const std::string& utf8);
    void keyPressed(Key key);

    void onSelect() override;
    void onDeselect() override;
    void declare(Fields& f) override;

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    void changed(const std::string& old);
    void refreshView();
    // Removes the selected characters from `chars`, the caret at their place; false without any.
    bool eraseSelection(std::u32string& chars);
    void flashCut();

    std::string text_;
    int caret_ = 0;
    int anchor_ = -1;  // the other end of the selection; -1 for none
    int firstShown_ = 0;
    bool holding_ = false;
    std::u32string held_;
    double cutFlash_ = 0;
    Color cutColourWas_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    Text* textComponent_ = nullptr;
    GameObject* placeholder_ = nullptr;
    Signal<const std::string&> onValueChanged_;
    Signal<const std::string&> onSubmit_;
    Signal<const std::string&> onEndEdit_;
    CallList boundSubmit_;
};

}  // namespace letrario
