// The Duelo's letter list: one button per letter of the language's Duelo order and the total.
#pragma once
#include <vector>

#include "modes/common/ThemeList.h"
#include "modes/duelo/ButtonDueloTemaPref.h"

namespace letrario {

class CanvasDueloTemes : public ThemeList {
public:
    // The sum of the best scores shown, for the language of the last build of the list.
    static inline int totalEncerts = 0;

    CanvasDueloTemes() : ThemeList("DueloButtonTemaPref") {}
    std::vector<ButtonDueloTemaPref*> buttons() const { return buttonsAs<ButtonDueloTemaPref>(); }

protected:
    void start() override;
};

}  // namespace letrario
