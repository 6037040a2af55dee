// A button: state colours, interactable flag, and the listeners its clicks call.
#pragma once
#include "engine/CallList.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace letrario {

class Button : public Selectable {
public:
    // Listeners added by code; the calls bound in the data file ("onClick") run first.
    Signal<>& onClick() { return onClick_; }
    CallList& boundCalls() { return bound_; }
    // What a click of the player does: nothing unless interactable.
    void press();

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(PointerEvent& e) override;
    void declare(Fields& f) override;

private:
    Signal<> onClick_;
    CallList bound_;
};

}  // namespace letrario
