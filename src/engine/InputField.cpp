/*
 * Edits one line of text as code points: each change decodes text_, alters the copy, encodes it
 * back and ends in changed(), which redraws before it tells listeners. caret_ and anchor_ count
 * code points, not bytes, and must stay within the text. The event system's selection decides the
 * focus; focused_ only follows it through onSelect() and onDeselect(). While holding_ is set,
 * typing goes to held_ and text_ stays as it is until nextAnswer().
 */
#include "engine/InputField.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace letrario {
namespace {

constexpr double kCutFlashSeconds = 0.6;
constexpr Color kCutColour{0.85f, 0.16f, 0.16f, 1};

// What a one-line field accepts: no control characters.
std::u32string printable(const std::string& utf8Text) {
    std::u32string out;
    for (char32_t c : utf8::decode(utf8Text)) {
        // Drops line breaks and tabs as well, so a pasted "a", line feed, "b" goes in as "ab".
        if (c >= 0x20 && c != 0x7f) out += c;
    }
    return out;
}

}  // namespace

void InputField::declare(Fields& f) {
    Selectable::declare(f);
    f.text("text", text_);
    f.integer("characterLimit", characterLimit_);
    f.boolean("readOnly", readOnly_);
    f.boolean("keepsTab", keepsTab);
    f.objects("tabNext", tabNext);
    f.component("textComponent", textComponent_);
    f.object("placeholder", placeholder_);
    f.calls("onSubmit", boundSubmit_);
    f.actionText("setText", [this](const std::string& t) { setText(t); });
    f.action("activate", [this] { activate(); });
}

void InputField::awake() {
    Selectable::awake();
    caret_ = static_cast<int>(utf8::length(text_));
    refreshView();
}

void InputField::update() {
    Selectable::update();
    if (cutFlash_ <= 0) return;
    cutFlash_ -= context().time().unscaledDeltaTime();
    // The old colour comes back only if the text still has the cut colour; one set by other code
    // during the flash is kept.
    if (cutFlash_ <= 0 && textComponent_ && textComponent_->color() == kCutColour) textComponent_->setColor(cutColourWas_);
}

void InputField::onDisable() {
    // Clears the selection only while it is still this object, so a focus that has already moved
    // elsewhere is not lost.
    if (focused_ && gameObject().world() && gameObject().world()->events().selected() == &gameObject()) {
        gameObject().world()->events().setSelected(nullptr);
    }
    // Ends a running flash at once, or the text could come back still in the cut colour.
    if (cutFlash_ > 0 && textComponent_ && textComponent_->color() == kCutColour) textComponent_->setColor(cutColourWas_);
    cutFlash_ = 0;
    Selectable::onDisable();
}

// Works on a read-only field too, and does not filter control characters as insert() does.
void InputField::setText(const std::string& text) {
    const std::string old = text_;
    std::u32string chars = utf8::decode(text);
    // Cutting after decoding counts code points and cannot split a UTF-8 sequence.
    if (characterLimit_ > 0 && chars.size() > static_cast<size_t>(characterLimit_)) chars.resize(characterLimit_);
    text_ = utf8::encode(chars);
    caret_ = static_cast<int>(chars.size());
    anchor_ = -1;
    changed(old);
}

void InputField::setCaret(int position) {
    const int length = static_cast<int>(utf8::length(text_));
    // The arrow keys rely on this clamp: Left at the start asks for -1 and gets 0, Right at the
    // end asks for length + 1 and gets length.
    caret_ = position < 0 ? 0 : position > length ? length : position;
    anchor_ = -1;
    refreshView();
}

void InputField::selectAll() {
    const int length = static_cast<int>(utf8::length(text_));
    anchor_ = length > 0 ? 0 : -1;
    caret_ = length;
    refreshView();
}

void InputField::holdTyping() {
    holding_ = true;
    held_.clear();
}

void InputField::nextAnswer() {
    // What was kept is taken out and holding_ cleared before setText(), so a listener of
    // onValueChanged already finds the field out of its holding state. With nothing kept, the
    // field becomes empty.
    const std::u32string held = std::move(held_);
    holding_ = false;
    held_.clear();
    setText(utf8::encode(held));
}

void InputField::activate() {
    if (!gameObject().world() || !isActiveAndEnabled() || !isInteractable()) return;
    gameObject().world()->events().setSelected(&gameObject());
}

void InputField::deactivate() {
    if (focused_ && gameObject().world()) gameObject().world()->events().setSelected(nullptr);
}

void InputField::onSelect() {
    Selectable::onSelect();
    if (!isInteractable()) return;
    focused_ = true;
    // An existing selection is left alone, so selectAll() followed by activate() still has the
    // whole text selected.
    if (!hasSelection()) caret_ = static_cast<int>(utf8::length(text_));
    refreshView();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    // A field that was selected while not interactable never got the focus, so it reports no end
    // of editing.
    if (!focused_) return;
    focused_ = false;
    refreshView();
    onEndEdit_.invoke(text_);
}

// Changes `chars`, caret_ and anchor_ but not text_; the caller has to encode `chars` back. With
// anchor 4 and caret 1 it removes characters 1 to 3 and leaves the caret at 1.
bool InputField::eraseSelection(std::u32string& chars) {
    if (!hasSelection()) return false;
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    chars.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    caret_ = from;
    anchor_ = -1;
    return true;
}

void InputField::flashCut() {
    if (!textComponent_) return;
    // A second cut during a flash only restarts the time. Saving the colour again would store the
    // cut colour as the one to return to.
    if (cutFlash_ <= 0) cutColourWas_ = textComponent_->color();
    textComponent_->setColor(kCutColour);
    cutFlash_ = kCutFlashSeconds;
}

void InputField::typeText(const std::string& utf8Text) {
    if (!focused_ || !isInteractable()) return;
    insert(utf8Text);
}

void InputField::insert(const std::string& utf8Text) {
    if (readOnly_) return;
    std::u32string typed = printable(utf8Text);
    if (typed.empty()) return;
    const size_t limit = characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) : std::u32string::npos;
    // The kept text has the limit to itself, whatever the length of text_, and no listener hears
    // of it yet.
    if (holding_) {
        held_ += typed;
        if (held_.size() > limit) held_.resize(limit);
        return;
    }
    std::u32string chars = utf8::decode(text_);
    const std::string old = text_;
    // The selection goes before the room is counted, so its characters free their places. With
    // limit 5, "hello" and two characters selected, typing "abc" puts in "ab" and flashes.
    const bool replaced = eraseSelection(chars);
    const size_t room = chars.size() >= limit ? 0 : limit - chars.size();
    if (typed.size() > room) {
        typed.resize(room);
        flashCut();
    }
    chars.insert(static_cast<size_t>(caret_), typed);
    caret_ += static_cast<int>(typed.size());
    text_ = utf8::encode(chars);
    if (typed.empty() && !replaced) refreshView();
    else changed(old);
}

void InputField::keyPressed(Key key) {
    if (!focused_) return;
    if (holding_) {
        // Corrections of what is kept aside for the next question.
        if (key == Key::Backspace && !held_.empty()) held_.pop_back();
        // Enter still submits while typing is held; other keys stop here so that they cannot edit
        // what the field shows.
        if (key != Key::Enter) return;
    }
    std::u32string chars = utf8::decode(text_);
    const std::string old = text_;
    const int length = static_cast<int>(chars.size());
    // Without a selection anchor_ is -1 and so is `from`; both ends are used only after
    // hasSelection() says yes.
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    switch (key) {
        case Key::Backspace:
            if (readOnly_) return;
            if (!eraseSelection(chars)) {
                if (caret_ == 0) return;
                chars.erase(static_cast<size_t>(caret_ - 1), 1);
                --caret_;
            }
            break;
        case Key::Delete:
            if (readOnly_) return;
            if (!eraseSelection(chars)) {
                if (caret_ >= length) return;
                chars.erase(static_cast<size_t>(caret_), 1);
            }
            break;
        // An arrow on a selection goes to its end on that side.
        case Key::Left: setCaret(hasSelection() ? from : caret_ - 1); return;
        case Key::Right: setCaret(hasSelection() ? to : caret_ + 1); return;
        case Key::Home: setCaret(0); return;
        case Key::End: setCaret(length); return;
        case Key::SelectAll: selectAll(); return;
        case Key::Enter:
            // The bound calls run first; if one of them changes text_, onSubmit_ passes the new
            // text.
            boundSubmit_.invoke();
            onSubmit_.invoke(text_);
            return;
        default: return;
    }
    text_ = utf8::encode(chars);
    changed(old);
}

void InputField::changed(const std::string& old) {
    // Redraws even when the text is equal, since the caret or the selection may have changed.
    refreshView();
    if (old != text_) onValueChanged_.invoke(text_);
}

void InputField::refreshView() {
    if (placeholder_) placeholder_->setActive(text_.empty());
    if (!textComponent_) return;
    const std::u32string chars = utf8::decode(text_);
    const int length = static_cast<int>(chars.size());
    // The part of the text that fits the box, chosen so that the caret is inside it.
    const float room = textComponent_->gameObject().rect().size().x - 4;
    // Starts from the last scroll position, so the view moves no more than needed, and clamps it
    // because the text may have become shorter.
    int first = std::clamp(firstShown_, 0, std::min(caret_, length));
    int end = length;
    if (room > 0) {
        auto width = [&](int a, int b) {
            return textComponent_->widthOf(utf8::encode(std::u32string_view(chars).substr(a, b - a)));
        };
        while (first < caret_ && width(first, caret_) > room) ++first;
        // Text removed at the end: bring back what fits before.
        while (first > 0 && width(first - 1, length) <= room) --first;
        // Grows the shown part rightwards from the caret, which keeps the caret inside. With room
        // for 5 equal characters out of 8, a caret at 8 shows 3 to 7; moving it to 2 shows 2 to 6.
        end = caret_;
        while (end < length && width(first, end + 1) <= room) ++end;
    } else {
        // A box without usable width shows the whole text unscrolled.
        first = 0;
    }
    firstShown_ = first;
    textComponent_->setRichText(false);
    textComponent_->setWrap(false);  // one line, however long: it scrolls instead
    textComponent_->setText(utf8::encode(std::u32string_view(chars).substr(first, end - first)));
    textComponent_->setCaret(focused_ ? caret_ - first : -1);
    if (hasSelection()) {
        // The selection is given relative to the first shown character and cut to the shown part:
        // 0 to 8 with 3 to 8 visible becomes 0 to 5.
        const int from = std::clamp(std::min(anchor_, caret_) - first, 0, end - first);
        const int to = std::clamp(std::max(anchor_, caret_) - first, 0, end - first);
        textComponent_->setSelection(from, to);
    } else {
        textComponent_->setSelection(0, 0);
    }
}

}  // namespace letrario
