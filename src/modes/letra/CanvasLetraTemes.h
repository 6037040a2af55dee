// The Letra's pair list: one button per letter pair, every pair open, and the total.
#pragma once
#include <vector>

#include "modes/common/ThemeList.h"
#include "modes/letra/ButtonLetraTemaPref.h"

namespace letrario {

class CanvasLetraTemes : public ThemeList {
public:
    // The sum of the best scores shown, for the language of the last build of the list.
    static inline int totalEncerts = 0;

    CanvasLetraTemes() : ThemeList("LetraButtonTemaPref") {}
    std::vector<ButtonLetraTemaPref*> buttons() const { return buttonsAs<ButtonLetraTemaPref>(); }

protected:
    void start() override;
};

}  // namespace letrario
