// The Letra's results: records the best of the pair, reports the total and medals, awards coins.
#pragma once
#include <string>

#include "modes/common/ThemeResults.h"

namespace letrario {

class CanvasFinishLetra : public ThemeResults {
public:
    // The medal test: the pair before nivell has a best of at least the mode's threshold.
    static bool isTemaOpen(int nivell);

    void openLeaderBoard() override;

protected:
    std::string modeKey() const override;
    int llindar() const override;
    int puntuacio() const override;
    bool timed() const override { return true; }
    std::string etiquetaJugada() const override;
    std::string etiquetaNivell(int tema) const override;
    void report(int total, bool isBronce, bool isPlat, bool isGold) override;
};

}  // namespace letrario
