/*
 * Keeps one best score per game, language and theme in Prefs, under a key joined from those three
 * parts. The totals are not stored but computed by walking themes 1 to getTemesLenght, and the ";"
 * text written by getTotalPointsString is the form that saveTotalPoints reads back.
 */
#include "progress/GamePrefs.h"

#include <charconv>
#include <sstream>

#include "content/VariablesTemes.h"
#include "engine/Prefs.h"
#include "localisation/Idioma.h"
#include "settings/TemesPref.h"

namespace letrario {

int GamePrefs::getTemesLenght(const std::string& joc) {
    if (joc == DUELO_BEST_SCORE_SAVED) return VariablesTemes::getTemesLenghtDueloStatic();
    if (joc == ESCALERA_BEST_SCORE_SAVED) return VariablesTemes::getTemesLenghtEscaleraStatic();
    if (joc == LETRA_BEST_SCORE_SAVED) return VariablesTemes::getTemesLenghtLetraStatic();
    // Any other key, COCO_BEST_SCORE_SAVED included, uses the general theme count.
    return VariablesTemes::getTemesLenghtStatic();
}

int GamePrefs::getBestScore(const std::string& joc, int tema) {
    // For a game key "G", language "ES" and theme 3 this reads "GES3"; a theme never scored gives
    // 0.
    return Prefs::getInt(joc + Idioma::getIdioma() + std::to_string(tema), 0);
}

int GamePrefs::getBestScoreSaved(const std::string& joc) { return getBestScore(joc, TemesPref::getTema()); }

// Writes only a score above the stored one, so an equal or lower result changes nothing.
void GamePrefs::saveBestScore(const std::string& joc, int score) {
    saveBestScore(joc, Idioma::getIdioma(), TemesPref::getTema(), score);
}

void GamePrefs::saveBestScore(const std::string& joc, const std::string& idioma, int tema, int score) {
    if (score > getBestScore(joc, tema)) Prefs::setInt(joc + idioma + std::to_string(tema), score);
}

int GamePrefs::getTotalPoints(const std::string& joc) {
    int total = 0;
    for (int t = 1; t <= getTemesLenght(joc); ++t) total += getBestScore(joc, t);
    return total;
}

std::string GamePrefs::getTotalPointsString(const std::string& joc) {
    std::string text;
    for (int t = 1; t <= getTemesLenght(joc); ++t) text += std::to_string(getBestScore(joc, t)) + ";";
    return text;
}

void GamePrefs::saveTotalPoints(const std::string& joc, const std::string& idioma, const std::string& totalPoints) {
    std::istringstream in(totalPoints);
    std::string item;
    // Stops at the last theme or the last item, whichever comes first, so surplus items are
    // ignored.
    for (int t = 1; t <= getTemesLenght(joc) && std::getline(in, item, ';'); ++t) {
        int value = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // An item must be a whole number that fits an int. In "120;;45x;30;" themes 2 and 3 are
        // skipped, yet they still take up their positions, so 30 goes to theme 4.
        if (ec == std::errc() && p == item.data() + item.size()) saveBestScore(joc, idioma, t, value);
    }
}

bool GamePrefs::isTemaReached(const std::string& joc, int tema, int threshold) {
    // Looks at the theme before the one asked about: with a threshold of 100, theme 4 is reached
    // once theme 3 has a best score of 100 or more.
    return getBestScore(joc, tema - 1) >= threshold;
}

}  // namespace letrario
