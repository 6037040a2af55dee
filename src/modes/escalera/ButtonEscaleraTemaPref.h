// One ladder of the Escalera list: its number and best score; a tap opens the ladder.
#pragma once
#include "modes/common/ThemeButton.h"

namespace letrario {

class GameObject;

class ButtonEscaleraTemaPref : public ThemeButton {
public:
    GameObject* focusRing = nullptr;  // shown while the keyboard's focus is on the ladder

    void openTema() override;
    void setFocus(bool focus);
    void declare(Fields& f) override;

protected:
    int llindar() const override;
    void awake() override;
};

}  // namespace letrario
