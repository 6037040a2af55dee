// The CocoLoco results: records the theme's best, reports the total and medals, awards coins from two words.
#pragma once
#include <string>

#include "modes/common/ThemeResults.h"

namespace letrario {

class Image;

// The theme played shows by its name (imageTema, a text, as in the other modes' results) and
// by its picture. Each medal shows the picture of the theme that earns it; a medal whose theme
// the language does not offer is left out. The random theme is recorded and read as theme 0,
// the number it is played under, and its best counts in the total.
class CanvasCocoFinish : public ThemeResults {
public:
    Image* pictureTema = nullptr;
    Image* temaBronze = nullptr;
    Image* temaPlata = nullptr;
    Image* temaOro = nullptr;

    // The medal test: the theme before nivell has a best of at least the mode's threshold.
    static bool isTemaOpen(int nivell);

    void openLeaderBoard() override;
    void declare(Fields& f) override;

protected:
    std::string modeKey() const override;
    int llindar() const override;
    int puntuacio() const override;
    bool timed() const override { return true; }
    std::string etiquetaJugada() const override;
    std::string etiquetaNivell(int tema) const override;
    void report(int total, bool isBronce, bool isPlat, bool isGold) override;
    int totalPoints() const override;
    void start() override;

private:
    void showTemaMedalla(Image* medal, Image* tema, int nivell);
};

}  // namespace letrario
