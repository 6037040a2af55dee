/*
 * Sends pointer clicks and the data file's "press" action through the same press(), so both obey
 * the same active and interactable checks.
 */
#include "engine/Button.h"

#include "engine/Fields.h"

namespace letrario {

void Button::declare(Fields& f) {
    Selectable::declare(f);
    f.calls("onClick", bound_);
    f.action("press", [this] { press(); });
}

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    bound_.invoke();
    onClick_.invoke();
}

void Button::onPointerClick(PointerEvent&) { press(); }

}  // namespace letrario
