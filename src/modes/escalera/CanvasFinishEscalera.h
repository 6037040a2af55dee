// The Escalera's results: records the ladder's best, shows the total and the words, awards coins and praise.
#pragma once
#include <string>

#include "modes/common/ThemeResults.h"

namespace letrario {

class GameObject;
class Text;

// No board keeps the ladders and no medal rewards them; the screen shows the ladder's number,
// its words and the way on (the next ladder, or this one again after the last).
class CanvasFinishEscalera : public ThemeResults {
public:
    // The praise phrase's goal. The best phrases start at one and a half times the goal, so
    // two thirds of the six rungs make a completed ladder earn them.
    static constexpr int kObjectiuFrase = 4;

    Text* textParaules = nullptr;       // the ladder's words, rung after rung
    GameObject* buttonNext = nullptr;   // shown when a ladder follows this one
    GameObject* buttonAgain = nullptr;  // shown after the last ladder instead

    void openLeaderBoard() override {}
    void openNext();
    void openAgain();
    void declare(Fields& f) override;

protected:
    std::string modeKey() const override;
    int llindar() const override;
    int puntuacio() const override;
    std::string etiquetaJugada() const override;
    std::string etiquetaNivell(int) const override { return {}; }
    void report(int total, bool, bool, bool) override;
    int objectiuFrase() const override { return kObjectiuFrase; }
    bool isMalPossible() const override { return false; }
    void start() override;
};

}  // namespace letrario
