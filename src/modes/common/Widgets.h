// Small helpers for a screen's optional widgets: a design may leave a text or a button out.
#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"

namespace letrario::widgets {

inline void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}

inline void setInteractable(Button* b, bool on) {
    if (b) b->setInteractable(on);
}

// A text shown with `s` when `shown`, hidden otherwise (a mark such as the relaxed clock's).
inline void showText(Text* t, bool shown, const std::string& s) {
    if (!t) return;
    t->gameObject().setActive(shown);
    if (shown) t->setText(s);
}

}  // namespace letrario::widgets
