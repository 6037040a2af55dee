/*
 * Turns a theme number into what the mode needs: the theme a word is drawn from, its best score,
 * its picture and its name. Two shifts are handled here: the list shows the random theme as 16
 * while it is stored as 0, and numbered themes start at 1 while the name table starts at 0.
 */
#include "modes/cocoloco/CocoLocoTemes.h"

#include <random>

#include "content/QuerysBDD.h"
#include "content/VariablesTemes.h"
#include "progress/GamePrefs.h"

namespace letrario {
namespace {

std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int CocoLocoTemes::getNumTemes(const std::string& content) {
    // The themes each database holds; the fifteenth Spanish one is the supermarket.
    if (content == "ES") return 15;
    return 5;
}

int CocoLocoTemes::getNumTemes() { return getNumTemes(QuerysBDD::getName()); }

int CocoLocoTemes::temaParaula(int temaGuardat) {
    if (temaGuardat != TEMA_ALEATORI_GUARDAT) return temaGuardat;
    // Both bounds are inclusive: with five themes the draw gives 1 to 5, never 0.
    return std::uniform_int_distribution<int>(1, getNumTemes())(rng());
}

int CocoLocoTemes::getBestScore(int tema) {
    return GamePrefs::getBestScore(GamePrefs::COCO_BEST_SCORE_SAVED, tema == TEMA_ALEATORI ? TEMA_ALEATORI_GUARDAT : tema);
}

int CocoLocoTemes::getTotalPoints() {
    int total = getBestScore(TEMA_ALEATORI);
    for (int t = 1; t <= getNumTemes(); ++t) total += getBestScore(t);
    return total;
}

std::string CocoLocoTemes::getImageTema(int temaGuardat) { return VariablesTemes::getImageTema(temaGuardat - 1); }

std::string CocoLocoTemes::getNameTag(int temaGuardat) {
    const int n = static_cast<int>(VariablesTemes::nameTemes.size());
    // Theme 0 and numbers past the table take its last entry, so the table must not be empty.
    if (temaGuardat < 1 || temaGuardat > n) return VariablesTemes::nameTemes.back();
    return VariablesTemes::nameTemes[static_cast<size_t>(temaGuardat - 1)];
}

void CocoLocoTemes::seed(std::uint32_t value) { rng().seed(value); }

}  // namespace letrario
