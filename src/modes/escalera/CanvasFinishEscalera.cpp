/*
 * Supplies the shared results screen with the ladder's key, threshold, score and label, then adds
 * the solved words and the way on. Score and words are static members of CanvasGameEscalera, so
 * they are still there after the game scene has closed.
 */
#include "modes/escalera/CanvasFinishEscalera.h"

#include "content/VariablesTemes.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "modes/escalera/CanvasGameEscalera.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/PlayGames.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void CanvasFinishEscalera::declare(Fields& f) {
    ThemeResults::declare(f);
    f.component("textParaules", textParaules);
    f.object("buttonNext", buttonNext);
    f.object("buttonAgain", buttonAgain);
    f.action("openNext", [this] { openNext(); });
    f.action("openAgain", [this] { openAgain(); });
}

std::string CanvasFinishEscalera::modeKey() const { return GamePrefs::ESCALERA_BEST_SCORE_SAVED; }

int CanvasFinishEscalera::llindar() const { return GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL; }

int CanvasFinishEscalera::puntuacio() const { return CanvasGameEscalera::puntuation; }

std::string CanvasFinishEscalera::etiquetaJugada() const { return std::to_string(TemesPref::getTema()); }

// Board 6 is none: the ladders reach no leaderboard.
void CanvasFinishEscalera::report(int total, bool, bool, bool) { PlayGames::reportScore(total, 6); }

void CanvasFinishEscalera::start() {
    ThemeResults::start();
    // Two rungs a line, so that the lines grow as the ladder does.
    std::string paraules;
    const auto& resoltes = CanvasGameEscalera::paraulesResoltes;
    for (size_t i = 0; i < resoltes.size(); ++i) {
        // The separator goes before a word: a new line before even indexes, a dot before odd ones.
        // Three words A, B, C give "A  ·  B" and then "C" on a second line.
        if (i > 0) paraules += i % 2 == 0 ? "\n" : "  ·  ";
        paraules += utf8::toUpper(resoltes[i]);
    }
    if (textParaules) textParaules->setText(paraules);
    const int tema = TemesPref::getTema();
    // Ladders count from 1, so with 10 of them ladder 9 offers the next one and ladder 10 offers
    // itself again.
    const bool hasNext = tema >= 1 && tema < VariablesTemes::getTemesLenghtEscaleraStatic();
    if (buttonNext) buttonNext->setActive(hasNext);
    if (buttonAgain) buttonAgain->setActive(!hasNext);
}

// Does no range check of its own: start() hides buttonNext when no ladder follows.
void CanvasFinishEscalera::openNext() {
    TemesPref::saveTema(TemesPref::getTema() + 1);
    SceneManagerQuira::openSceneStatic("EscaleraGameScene");
}

// The saved number is left as it is, so the game scene deals the same ladder.
void CanvasFinishEscalera::openAgain() { SceneManagerQuira::openSceneStatic("EscaleraGameScene"); }

}  // namespace letrario
