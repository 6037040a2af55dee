// One letter tile of the word ladder: dragged from zone to zone, swapped, filled or used up.
#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace letrario {

class CanvasGroup;
class DropZone;
class GameObject;
class Image;
class ParaulaSlot;
class Selectable;
class Text;

// The tile lives inside a drop zone (its parent). While dragged it rides on the screen's top
// layer, above every row, and lets the pointer through so that the zone under the pointer
// takes the drop; a placeholder keeps its place in the zone it came from.
class Draggable : public Component, public PointerHandler {
public:
    static constexpr const char* kBlank = "-";
    static constexpr const char* kColorOn = "FFFFFF";
    static constexpr const char* kColorOff = "CACACA";

    GameObject* parentToReturnTo = nullptr;  // the zone the tile goes to when the drag ends
    GameObject* placeholder = nullptr;       // keeps the tile's place during a drag
    Text* text = nullptr;                    // the label: one upper-case letter, or "-"
    // The row that dealt the tile. A tile carried down from the row above keeps that row, so
    // the keyboard can give a carried letter back to where it came from.
    ParaulaSlot* origen = nullptr;
    // The label's colours for a letter and for a blank; a used tile fades its letter.
    Color letterColor{0.12f, 0.16f, 0.22f, 1};
    Color blankColor{0.55f, 0.6f, 0.68f, 1};
    float scaleDragged = 1.15f;

    void setLetter(const std::string& letter);
    std::string getLetter() const;
    bool isBlank() const { return getLetter() == kBlank; }
    void dissable();
    void enable();
    bool isEnabled() const { return on_; }
    bool isDragging() const { return dragging_; }

    // The zone holding the tile and the row holding that zone (none while dragged).
    DropZone* zone() const;
    ParaulaSlot* row() const;
    // Both tiles lie in rows of the same name.
    bool esElMateixParaulaSlot(const Draggable& other) const;
    // Puts the tile into a zone, filling it.
    void placeIn(GameObject* zone);
    // The tile becomes a child of parentToReturnTo; whatever was there moves to the zone of
    // the placeholder.
    void changePositionToOther();
    // The tile takes the pointer again, the placeholder goes and the tile's row checks its word.
    void destroyAndValidate();
    // What a drag of this tile released over a switched-on zone does, without the pointer (the
    // keyboard plays with it). Nothing when the zone is off or the tile cannot move.
    bool moveTo(DropZone& zone);

    unsigned pointerEvents() const override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    // A tap on a letter of the solved row drops it into the first blank below, as a drag
    // there would (fingers on a small phone need no aim).
    void onPointerClick(PointerEvent& e) override;
    void declare(Fields& f) override;

protected:
    void awake() override;
    void update() override;

private:
    void beginMove();
    void endMove();
    void refreshLook();
    GameObject* dragLayer() const;
    CanvasGroup* group();

    Image* image_ = nullptr;
    Selectable* selectable_ = nullptr;
    bool on_ = true;
    bool dragging_ = false;
};

}  // namespace letrario
