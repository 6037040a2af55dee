/*
 * Pointer and selection callbacks set flags, currentState() ranks them into one state, and
 * refreshState() fades the target graphic to that state's colour. A non-instant refresh does
 * nothing while the state is unchanged, so calling it every frame starts no new fade. update()
 * repeats the check each frame to catch a change in a canvas group above, as no callback here
 * reports one.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace letrario {

void Selectable::declare(Fields& f) {
    f.boolean("interactable", interactable_);
    f.component("targetGraphic", target_);
    f.color("normalColor", colors_.normal);
    f.color("highlightedColor", colors_.highlighted);
    f.color("pressedColor", colors_.pressed);
    f.color("selectedColor", colors_.selected);
    f.color("disabledColor", colors_.disabled);
    f.number("colorMultiplier", colors_.colorMultiplier);
    f.number("fadeDuration", colors_.fadeDuration);
}

void Selectable::awake() {
    if (!target_) target_ = gameObject().getComponent<Graphic>();
}

void Selectable::onEnable() { refreshState(true); }

void Selectable::onDisable() {
    // Both pointer flags are dropped so a widget disabled in mid-press does not come back looking
    // pressed; selected_ is kept.
    hovered_ = false;
    held_ = false;
    refreshState(true);
}

void Selectable::update() { refreshState(false); }

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (gameObject().world()) refreshState(false);
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::interactableAt(gameObject()); }

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    if (gameObject().world()) refreshState(true);
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    if (gameObject().world()) refreshState(true);
}

Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    // Sliding off while holding loses Pressed but keeps held_, so sliding back on before the
    // release restores it.
    if (held_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

void Selectable::refreshState(bool instant) {
    const State next = currentState();
    // An instant refresh passes even in the same state, because new colours or a new target must
    // be applied although state_ has not moved.
    if (next == state_ && !instant) return;
    state_ = next;
    if (!target_) return;
    Color c = colors_.normal;
    switch (state_) {
        case State::Normal: c = colors_.normal; break;
        case State::Highlighted: c = colors_.highlighted; break;
        case State::Pressed: c = colors_.pressed; break;
        case State::Selected: c = colors_.selected; break;
        case State::Disabled: c = colors_.disabled; break;
    }
    const float k = colors_.colorMultiplier;
    // The multiplier scales alpha too, so 0.5 halves the opacity as well as the brightness.
    c = {c.r * k, c.g * k, c.b * k, c.a * k};
    target_->crossFadeColor(c, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::onPointerEnter(PointerEvent&) {
    hovered_ = true;
    refreshState(false);
}

void Selectable::onPointerExit(PointerEvent&) {
    hovered_ = false;
    refreshState(false);
}

void Selectable::onPointerDown(PointerEvent&) {
    held_ = true;
    hovered_ = true;  // a finger has no hover: the press is over the widget
    refreshState(false);
}

void Selectable::onPointerUp(PointerEvent&) {
    held_ = false;
    refreshState(false);
}

void Selectable::onSelect() {
    selected_ = true;
    refreshState(false);
}

void Selectable::onDeselect() {
    selected_ = false;
    refreshState(false);
}

}  // namespace letrario
