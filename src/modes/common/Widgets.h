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

}  // namespace letrario::widgets
