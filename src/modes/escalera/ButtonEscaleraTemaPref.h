// One ladder of the Escalera list: its number and best score; a tap opens the ladder.
#pragma once
#include "modes/common/ThemeButton.h"

namespace letrario {

class ButtonEscaleraTemaPref : public ThemeButton {
public:
    void openTema() override;

protected:
    int llindar() const override;
};

}  // namespace letrario
