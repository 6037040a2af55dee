/*
 * Holds one tile, takes drops for it and colours itself by its state. A drop moves nothing here:
 * onDrop only names this zone as the tile's target, and the tile moves itself when its drag ends.
 * Switching goes through the component's enabled flag, whose callbacks repaint the picture.
 */
#include "modes/escalera/DropZone.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "modes/escalera/Draggable.h"

namespace letrario {

void DropZone::declare(Fields& f) {
    f.component("image", image);
    f.color("colorOn", colorOn);
    f.color("colorOff", colorOff);
    f.color("colorSolved", colorSolved);
    f.color("colorCursor", colorCursor);
}

void DropZone::awake() {
    if (!image) image = gameObject().getComponent<Image>();
    refreshLook();
}

// Skips children already marked for destruction, which can still be in the list.
Draggable* DropZone::tile() const {
    for (const auto& child : gameObject().children()) {
        if (child->destroyRequested()) continue;
        if (auto* d = child->getComponent<Draggable>()) return d;
    }
    return nullptr;
}

void DropZone::onDrop(PointerEvent& e) {
    GameObject* dragged = e.dragged;
    if (!dragged || dragged->childCount() > 1) return;
    auto* d = dragged->getComponent<Draggable>();
    if (!d) return;
    Logs::debug(dragged->name() + " was dropped on " + gameObject().name());
    d->parentToReturnTo = &gameObject();
}

// The tile stays on, so letters of a solved row can still be carried down.
void DropZone::dissableSlotOnly() { setEnabled(false); }

void DropZone::dissableSlot() {
    Draggable* t = tile();
    if (!t) return;
    setEnabled(false);
    t->dissable();
}

void DropZone::enableSlot() {
    Draggable* t = tile();
    if (!t) return;
    setEnabled(true);
    t->enable();
}

// Unlike dissableSlot, this switches off an empty zone as well.
void DropZone::dissableSlotAll() {
    setEnabled(false);
    if (Draggable* t = tile()) t->dissable();
}

void DropZone::setSolved(bool solved) {
    solved_ = solved;
    refreshLook();
}

void DropZone::setCursor(bool cursor) {
    cursor_ = cursor;
    refreshLook();
}

// The cursor colour wins over solved, and solved over on or off, so a solved zone turns back to
// colorSolved when the cursor leaves it.
void DropZone::refreshLook() {
    if (!image) return;
    if (cursor_) image->setColor(colorCursor);
    else if (solved_) image->setColor(colorSolved);
    else image->setColor(enabled() ? colorOn : colorOff);
}

}  // namespace letrario
