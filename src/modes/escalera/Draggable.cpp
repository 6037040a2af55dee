/*
 * Moves a letter tile between drop zones, by pointer drag or through moveTo, and settles what
 * becomes of the tile it meets there. beginMove leaves a placeholder in the old zone and aims
 * parentToReturnTo back at it; a zone that takes the drop overwrites that target. endMove then
 * compares the two rows, trades letters or places, and finishes by removing the placeholder and
 * checking the word. The drop therefore has to arrive before the end of the drag, or the tile just
 * goes home.
 */
#include "modes/escalera/Draggable.h"

#include <utility>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LayoutElement.h"
#include "engine/Logs.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/escalera/CanvasGameEscalera.h"
#include "modes/escalera/DropZone.h"
#include "modes/escalera/ParaulaSlot.h"
#include "shell/ColorUtil.h"

namespace letrario {
namespace {

// The gap between a zone's edge and its tile, so that the zone's colour frames the tile.
constexpr float kInset = 4;

ParaulaSlot* rowOf(const GameObject* zone) { return zone ? zone->getComponentInParent<ParaulaSlot>() : nullptr; }

std::string rowName(const ParaulaSlot* row) { return row ? row->gameObject().name() : std::string(); }

}  // namespace

void Draggable::declare(Fields& f) {
    f.component("text", text);
    f.color("letterColor", letterColor);
    f.color("blankColor", blankColor);
    f.number("scaleDragged", scaleDragged);
}

void Draggable::awake() {
    image_ = gameObject().getComponent<Image>();
    if (!text) text = gameObject().getComponentInChildren<Text>(true);
    // The keyboard's focus reaches a tile through a selectable that never tints it (the tile
    // shows its own state); it is said by its letter, and Enter or Space taps it.
    selectable_ = gameObject().getComponent<Selectable>();
    if (!selectable_) {
        selectable_ = gameObject().addComponent<Selectable>();
        ColorBlock untinted;
        untinted.highlighted = untinted.pressed = untinted.selected = untinted.disabled = untinted.normal;
        selectable_->setColors(untinted);
        // Starts out of the focus order; update() switches it on once the game says the tile can
        // drop down.
        selectable_->setInteractable(false);
    }
    refreshLook();
}

void Draggable::setLetter(const std::string& letter) {
    if (text) text->setText(letter);
    refreshLook();
}

std::string Draggable::getLetter() const { return text ? text->text() : std::string(); }

void Draggable::dissable() {
    on_ = false;
    refreshLook();
}

void Draggable::enable() {
    on_ = true;
    refreshLook();
}

// Works from the two stored colours each time, on a copy, so repeated calls do not fade the letter
// further: an alpha of 1 becomes 0.55 however often the tile is switched off. setLetter comes here
// too, because the label decides between blankColor and letterColor.
void Draggable::refreshLook() {
    if (image_) image_->setColor(ColorUtil::hexToColor(on_ ? kColorOn : kColorOff));
    if (!text) return;
    Color c = isBlank() ? blankColor : letterColor;
    if (!on_) c.a *= 0.55f;  // a used letter stays readable, but plainly spent
    text->setColor(c);
}

CanvasGroup* Draggable::group() {
    auto* g = gameObject().getComponent<CanvasGroup>();
    return g ? g : gameObject().addComponent<CanvasGroup>();
}

DropZone* Draggable::zone() const {
    GameObject* p = gameObject().parent();
    return p ? p->getComponent<DropZone>() : nullptr;
}

ParaulaSlot* Draggable::row() const { return zone() ? rowOf(&zone()->gameObject()) : nullptr; }

bool Draggable::esElMateixParaulaSlot(const Draggable& other) const {
    // While this tile moves, its row is the one its placeholder keeps its place in.
    const ParaulaSlot* mine = placeholder ? rowOf(placeholder->parent()) : row();
    const ParaulaSlot* theirs = other.row();
    return mine && theirs && mine->gameObject().name() == theirs->gameObject().name();
}

// The anchors stretch over the whole zone and the negative sizeDelta takes kInset off each side: a
// zone 100 wide gives a tile 92 wide. Scale is set back to 1 because a dragged tile arrives
// enlarged by scaleDragged.
void Draggable::placeIn(GameObject* target) {
    if (!target) return;
    if (gameObject().parent() != target) gameObject().setParent(target, false);
    RectTransform& r = rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {-2 * kInset, -2 * kInset};
    r.scale = {1, 1};
    r.rotation = 0;
}

GameObject* Draggable::dragLayer() const {
    GameObject* top = &gameObject();
    while (top->parent()) top = top->parent();
    return top;
}

// A tile switched off in mid-drag must still get Drag and EndDrag, or its move would not be
// finished.
unsigned Draggable::pointerEvents() const { return on_ || dragging_ ? (BeginDrag | Drag | EndDrag | Click) : 0u; }

void Draggable::onPointerClick(PointerEvent&) {
    ParaulaSlot* mine = row();
    if (!on_ || dragging_ || !mine || !mine->isSolved() || !mine->canvasGameEscalera) return;
    mine->canvasGameEscalera->dropDown(*this);
}

void Draggable::beginMove() {
    GameObject* home = gameObject().parent();
    placeholder = world().createObject("Placeholder", home);
    auto* keep = placeholder->addComponent<LayoutElement>();
    keep->preferredWidth = rect().size().x;
    keep->preferredHeight = rect().size().y;
    keep->flexibleWidth = 0;
    keep->flexibleHeight = 0;
    parentToReturnTo = home;
}

void Draggable::onBeginDrag(PointerEvent& e) {
    if (!on_ || dragging_ || !zone()) return;
    // Has to run while the tile still sits in its zone, since it reads the parent and the size
    // from there.
    beginMove();
    dragging_ = true;
    // Above every row, at its own size, letting the pointer reach the zone beneath.
    rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    gameObject().setParent(dragLayer(), true);
    rect().scale = {scaleDragged, scaleDragged};
    rect().setWorldPosition(e.position);
    // Otherwise the tile, always under the pointer, would catch the drop itself;
    // destroyAndValidate turns this back on.
    group()->blocksRaycasts = false;
}

void Draggable::onDrag(PointerEvent& e) {
    if (dragging_) rect().setWorldPosition(e.position);
}

void Draggable::onEndDrag(PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    endMove();
}

// A pointer that went up where the game could not see it (outside the window) would leave the
// tile floating; it goes home instead.
void Draggable::update() {
    if (selectable_) {
        // During a drag the parent is the top layer, not a zone, so row() gives none and the tile
        // cannot be focused.
        ParaulaSlot* mine = row();
        const bool free = mine && mine->canvasGameEscalera && mine->canvasGameEscalera->canDropDown(*this);
        if (free != selectable_->interactable()) selectable_->setInteractable(free);
    }
    if (!dragging_ || context().input().pointerHeld()) return;
    dragging_ = false;
    // Overrides a target set meanwhile, so the tile goes back to its old zone. With dragging_
    // already cleared, a late onEndDrag does nothing.
    parentToReturnTo = placeholder ? placeholder->parent() : nullptr;
    endMove();
}

bool Draggable::moveTo(DropZone& target) {
    // A placeholder still present means another move is unfinished; a second beginMove would
    // overwrite the pointer to it.
    if (!on_ || dragging_ || placeholder || !zone() || !target.isOn()) return false;
    beginMove();
    parentToReturnTo = &target.gameObject();
    endMove();
    return true;
}

void Draggable::endMove() {
    if (!parentToReturnTo) parentToReturnTo = placeholder ? placeholder->parent() : nullptr;
    auto* targetZone = parentToReturnTo ? parentToReturnTo->getComponent<DropZone>() : nullptr;
    Draggable* other = targetZone ? targetZone->tile() : nullptr;
    // moveTo leaves the tile in its zone until the end, so aiming at its own zone finds the tile
    // itself; that counts as an empty target.
    if (other == this) other = nullptr;

    // An empty target or one in the same row needs only a change of places. Between rows, a blank
    // is filled and a letter is exchanged.
    if (!other || esElMateixParaulaSlot(*other)) {
        changePositionToOther();
    } else {
        const ParaulaSlot* mine = placeholder ? rowOf(placeholder->parent()) : row();
        Logs::info("parentToReturnTo " + rowName(other->row()) + " this: " + rowName(mine));
        if (other->isBlank()) {
            // The letter lands in the blank; its old place keeps showing it, greyed and spent.
            other->setLetter(getLetter());
            changePositionToOther();
            // After the change of places the former blank lies in the zone this tile came from, so
            // other->zone() is now that old zone, and it is switched off together with its tile.
            if (DropZone* used = other->zone()) used->dissableSlot();
        } else {
            // Labels and places both change hands, so every zone shows what it showed before.
            Logs::info("shan girat les lletres");
            // Say A is dragged onto B in another row: this tile is relabelled B and lands in B's
            // zone, while the other, now A, goes to the old one. origen is swapped along with the
            // labels, so it stays with the letter it belongs to.
            const std::string mineLetter = getLetter();
            setLetter(other->getLetter());
            other->setLetter(mineLetter);
            std::swap(origen, other->origen);
            changePositionToOther();
        }
    }
    destroyAndValidate();
}

void Draggable::changePositionToOther() {
    GameObject* target = parentToReturnTo;
    GameObject* home = placeholder ? placeholder->parent() : gameObject().parent();
    if (!target) target = home;
    // Collected before anything moves, because placeIn and setParent change the child lists being
    // read. The placeholder is left out, or it would be moved as if it were a tile.
    std::vector<GameObject*> others;
    for (const auto& child : target->children()) {
        if (child.get() != &gameObject() && child.get() != placeholder && !child->destroyRequested()) {
            others.push_back(child.get());
        }
    }
    placeIn(target);
    // Dropped back where it started, the tile only needed refitting, and nothing has to make room.
    if (!home || home == target) return;
    for (GameObject* o : others) {
        if (auto* d = o->getComponent<Draggable>()) d->placeIn(home);
        else o->setParent(home, false);
    }
}

void Draggable::destroyAndValidate() {
    group()->blocksRaycasts = true;
    if (placeholder) {
        world().destroy(placeholder);
        placeholder = nullptr;
    }
    // The tile is in its final zone by now, so the row checked is the one it landed in, not the
    // one it left.
    parentToReturnTo = gameObject().parent();
    if (ParaulaSlot* r = row()) r->validateParaula();
}

}  // namespace letrario
