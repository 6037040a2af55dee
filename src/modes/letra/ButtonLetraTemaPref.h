// One pair of the Letra list: shows the pair and its best score, and opens the race on it.
#pragma once
#include "modes/common/ThemeButton.h"

namespace letrario {

class ButtonLetraTemaPref : public ThemeButton {
public:
    void openTema() override;

protected:
    int llindar() const override;
};

}  // namespace letrario
