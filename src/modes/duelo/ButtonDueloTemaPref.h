// One letter of the Duelo list: shows the letter and its best score, and opens the duel on it.
#pragma once
#include "modes/common/ThemeButton.h"

namespace letrario {

class ButtonDueloTemaPref : public ThemeButton {
public:
    void openTema() override;

protected:
    int llindar() const override;
};

}  // namespace letrario
