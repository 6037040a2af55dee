// One letter place of a ladder row: takes a dropped tile while it is switched on.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace letrario {

class Draggable;
class Image;

// Switched off, the zone takes no drops (the component is disabled, so the pointer's drop
// looks past it). Its picture shows its state: on, off, part of a solved row, or the place
// the next typed letter goes to.
class DropZone : public Component, public PointerHandler {
public:
    Image* image = nullptr;  // the zone's own picture when not given
    Color colorOn{0.18f, 0.44f, 0.87f, 1};
    Color colorOff{0.14f, 0.22f, 0.37f, 1};
    Color colorSolved{0.49f, 0.85f, 0.34f, 1};
    Color colorCursor{1.0f, 0.76f, 0.2f, 1};

    bool isOn() const { return enabled(); }
    // The tile the zone holds, or none.
    Draggable* tile() const;

    void dissableSlotOnly();
    void dissableSlot();
    void enableSlot();
    void dissableSlotAll();
    void setSolved(bool solved);
    void setCursor(bool cursor);

    unsigned pointerEvents() const override { return Drop; }
    void onDrop(PointerEvent& e) override;
    void declare(Fields& f) override;

protected:
    void awake() override;
    void onEnable() override { refreshLook(); }
    void onDisable() override { refreshLook(); }

private:
    void refreshLook();

    bool solved_ = false;
    bool cursor_ = false;
};

}  // namespace letrario
