// Opens a scene when a pointer pressed on this control is released.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace letrario {

class ButtonPressEventTrigger : public Component, public PointerHandler {
public:
    std::string SceneName;
    void declare(Fields& f) override;
    unsigned pointerEvents() const override { return Down | Up; }
    void onPointerUp(PointerEvent& e) override;
};

}  // namespace letrario
