#include "engine/InputField.h"

#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace letrario {

void InputField::declare(Fields& f) {
    Selectable::declare(f);
    f.text("text", text_);
    f.integer("characterLimit", characterLimit_);
    f.boolean("readOnly", readOnly_);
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

void InputField::onDisable() {
    if (focused_ && gameObject().world() && gameObject().world()->events().selected() == &gameObject()) {
        gameObject().world()->events().setSelected(nullptr);
    }
    Selectable::onDisable();
}

void InputField::setText(const std::string& text) {
    const std::string old = text_;
    std::u32string chars = utf8::decode(text);
    if (characterLimit_ > 0 && chars.size() > static_cast<size_t>(characterLimit_)) chars.resize(characterLimit_);
    text_ = utf8::encode(chars);
    caret_ = static_cast<int>(chars.size());
    changed(old);
}

void InputField::setCaret(int position) {
    const int length = static_cast<int>(utf8::length(text_));
    caret_ = position < 0 ? 0 : position > length ? length : position;
    refreshView();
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
    caret_ = static_cast<int>(utf8::length(text_));
    refreshView();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    if (!focused_) return;
    focused_ = false;
    refreshView();
    onEndEdit_.invoke(text_);
}

void InputField::typeText(const std::string& utf8Text) {
    if (!focused_ || readOnly_ || !isInteractable()) return;
    std::u32string chars = utf8::decode(text_);
    std::u32string typed;
    for (char32_t c : utf8::decode(utf8Text)) {
        if (c >= 0x20 && c != 0x7f) typed += c;  // no control characters in a one-line field
    }
    if (characterLimit_ > 0) {
        const size_t room = chars.size() >= static_cast<size_t>(characterLimit_) ? 0 : characterLimit_ - chars.size();
        if (typed.size() > room) typed.resize(room);
    }
    if (typed.empty()) return;
    const std::string old = text_;
    chars.insert(static_cast<size_t>(caret_), typed);
    caret_ += static_cast<int>(typed.size());
    text_ = utf8::encode(chars);
    changed(old);
}

void InputField::keyPressed(Key key) {
    if (!focused_) return;
    std::u32string chars = utf8::decode(text_);
    const std::string old = text_;
    const int length = static_cast<int>(chars.size());
    switch (key) {
        case Key::Backspace:
            if (readOnly_ || caret_ == 0) return;
            chars.erase(static_cast<size_t>(caret_ - 1), 1);
            --caret_;
            break;
        case Key::Delete:
            if (readOnly_ || caret_ >= length) return;
            chars.erase(static_cast<size_t>(caret_), 1);
            break;
        case Key::Left: setCaret(caret_ - 1); return;
        case Key::Right: setCaret(caret_ + 1); return;
        case Key::Home: setCaret(0); return;
        case Key::End: setCaret(length); return;
        case Key::Enter:
            boundSubmit_.invoke();
            onSubmit_.invoke(text_);
            return;
        default: return;
    }
    text_ = utf8::encode(chars);
    changed(old);
}

void InputField::changed(const std::string& old) {
    refreshView();
    if (old != text_) onValueChanged_.invoke(text_);
}

void InputField::refreshView() {
    if (textComponent_) {
        textComponent_->setRichText(false);
        textComponent_->setText(text_);
        textComponent_->setCaret(focused_ ? caret_ : -1);
    }
    if (placeholder_) placeholder_->setActive(text_.empty());
}

}  // namespace letrario
