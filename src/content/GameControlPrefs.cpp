/*
 * Works out which letters the Rosco wheel shows, where each sits on the ring, and how a wheel's
 * progress and helps are kept as short texts in Prefs. The language picks an alphabet, the
 * question database filters it, and the resulting letter count sizes the ring, the saved text and
 * the test for a completed wheel. Wheels and helps are stored under keys built from the language,
 * theme, rosco and time switch, so these must be the same on loading as on saving. Star thresholds
 * are scaled separately, from the number of themes on offer.
 */
#include "content/GameControlPrefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "content/QuerysBDD.h"
#include "content/VariablesTemes.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "localisation/Idioma.h"
#include "settings/PrefKeys.h"
#include "settings/TemesPref.h"

namespace letrario {

const std::vector<std::string> GameControlPrefs::lletresEN = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};
const std::vector<std::string> GameControlPrefs::lletresIT = {"A", "B", "C", "D", "E", "F", "G", "H",
                                                              "I", "J", "L", "M", "N", "O", "P", "Q",
                                                              "R", "S", "T", "U", "V", "X", "Y", "Z"};
// Copies lletresIT, so it has to stay below it: objects in one source file are initialised in the
// order they are written, and a copy made earlier would read a vector not yet built.
const std::vector<std::string> GameControlPrefs::lletresFR = lletresIT;
const std::vector<std::string> GameControlPrefs::lletresES = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                              "J", "L", "M", "N", "Ñ", "O", "P", "Q", "R",
                                                              "S", "T", "U", "V", "X", "Y", "Z"};

const std::vector<std::string>& GameControlPrefs::getLletres(const std::string& idioma) {
    if (idioma == Idioma::FRENCH) return lletresFR;
    if (idioma == Idioma::ENGLISH) return lletresEN;
    if (idioma == Idioma::ITALIAN) return lletresIT;
    // An unknown language code ends up here too, so callers get a non-empty alphabet whatever they
    // pass.
    return lletresES;
}

const std::vector<std::string>& GameControlPrefs::getLletres() { return getLletres(Idioma::getIdioma()); }

int GameControlPrefs::getNumLletres() { return static_cast<int>(getLletres().size()); }

const std::vector<std::string>& GameControlPrefs::getLletresContingut(const std::string& content) {
    if (content == "FR") return lletresFR;
    if (content == "EN") return lletresEN;
    return lletresES;
}

const std::vector<std::string>& GameControlPrefs::getLletresContingut() { return getLletresContingut(QuerysBDD::getName()); }

// The number depends on the database: L is 11 in the Spanish alphabet, which has no K, but 12 in
// the English one. Whole strings are compared because Ñ takes more than one byte in UTF-8.
int GameControlPrefs::getNumLletraContingut(const std::string& lletra) {
    const auto& letters = getLletresContingut();
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] == lletra) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Keeps the alphabet's order, so an index here is a ring position and not a database number. With
// the Spanish alphabet over the English questions, Ñ drops out and 24 of 25 letters remain.
std::vector<std::string> GameControlPrefs::getLletresRosco() {
    std::vector<std::string> out;
    for (const auto& lletra : getLletres()) {
        if (getNumLletraContingut(lletra) > 0) out.push_back(lletra);
    }
    return out;
}

int GameControlPrefs::getNumLletresRosco() { return static_cast<int>(getLletresRosco().size()); }

// The constants are 360 * pi and pi / 2 in single precision, so positions match to the last digit.
float GameControlPrefs::getAngle(int lletra, int n) {
    // Keeps an empty wheel from dividing by zero. The formula comes to 2 * pi * lletra / n + pi /
    // 2: with n = 24, position 0 gives pi / 2 and position 6 gives pi.
    if (n < 1) n = 1;
    return static_cast<float>(lletra) * 1130.9734f / (static_cast<float>(n) * 180.0f) + 1.5707964f;
}

float GameControlPrefs::getX(int lletra, int n) {
    constexpr float r = static_cast<float>((pantalla_witdh - mida_cup) / 2);
    return r * std::sin(getAngle(lletra, n)) + r;
}

// Adding pi flips the sign of the cosine, which makes the ring run clockwise: a quarter turn after
// the top the result is 2r = 450, the right edge, instead of 0.
float GameControlPrefs::getY(int lletra, int n) {
    constexpr float r = static_cast<float>((pantalla_witdh - mida_cup) / 2);
    return r * std::cos(getAngle(lletra, n) + 3.1415927f) + r;
}

namespace {
// The text ends in ';', so "S;A;N;" gives three items and no empty fourth. An empty item in the
// middle is kept, so later letters hold their positions.
std::vector<std::string> items(const std::string& saved) {
    std::vector<std::string> out;
    std::istringstream in(saved);
    std::string item;
    while (std::getline(in, item, ';')) out.push_back(item);
    return out;
}
}  // namespace

std::vector<GameControlPrefs::TileState> GameControlPrefs::savedStates(const std::string& saved) {
    std::vector<TileState> out;
    for (const std::string& item : items(saved)) out.push_back({item == "S", item == "A"});
    return out;
}

// Saved wheels are found by this exact text, so a change to its parts or their order would lose
// them. roscoHelpKey relies on roscoSaved coming first.
std::string GameControlPrefs::getRoscoKey(int tema, int rosco) {
    return std::string(PrefKeys::roscoSaved) + (TemesPref::isTimeRosco() ? PrefKeys::roscoSavedTime : "") +
           Idioma::getIdioma() + std::to_string(tema) + std::to_string(rosco);
}

std::string GameControlPrefs::getRoscoSaved(int tema, int rosco) { return Prefs::getString(getRoscoKey(tema, rosco), ""); }

std::string GameControlPrefs::getRoscoSaved() { return getRoscoSaved(TemesPref::getTema(), TemesPref::getRosco()); }

int GameControlPrefs::getParaulesCorrectes(const std::string& saved) {
    const auto states = savedStates(saved);
    return static_cast<int>(std::count_if(states.begin(), states.end(), [](const TileState& t) { return t.correct; }));
}

int GameControlPrefs::getParaulesCorrectes(int tema, int rosco) { return getParaulesCorrectes(getRoscoSaved(tema, rosco)); }

bool GameControlPrefs::esRoscoEstrella(int tema, int rosco) {
    const auto list = savedStates(getRoscoSaved(tema, rosco));
    const int letters = getNumLletresRosco();
    // A text shorter than the wheel, such as the empty one of a wheel never saved, is not
    // complete. The test also keeps begin() + letters inside the list.
    if (static_cast<int>(list.size()) < letters) return false;
    return std::all_of(list.begin(), list.begin() + letters, [](const TileState& t) { return t.correct; });
}

std::string GameControlPrefs::buildSavedText(const std::vector<TileState>& tiles, int letters) {
    std::string text;
    for (int i = 0; i < letters && i < static_cast<int>(tiles.size()); ++i) {
        const auto& tile = tiles[static_cast<size_t>(i)];
        // Correct wins over active, so a tile with both flags is saved as S.
        text += tile.correct ? "S;" : tile.active ? "A;" : "N;";
    }
    return text;
}

namespace {
// Swaps the roscoSaved prefix for roscoHelp and keeps the rest, so timed and untimed wheels have
// separate helps.
std::string roscoHelpKey() {
    return PrefKeys::roscoHelp + GameControlPrefs::getRoscoKey(TemesPref::getTema(), TemesPref::getRosco())
                                     .substr(std::char_traits<char>::length(PrefKeys::roscoSaved));
}
}  // namespace

std::map<int, std::string> GameControlPrefs::getRoscoHelps() {
    std::map<int, std::string> masks;
    for (const auto& item : items(Prefs::getString(roscoHelpKey(), ""))) {
        const size_t eq = item.find('=');
        int position = -1;
        if (eq != std::string::npos) {
            auto [end, ec] = std::from_chars(item.data(), item.data() + eq, position);
            if (ec != std::errc() || end != item.data() + eq) position = -1;
        }
        // "3=_A_" passes; "3x=_A_", "-1=_A_" and "3=" do not. Without '=' position is still -1, so
        // eq + 1, which would wrap to 0, is not evaluated.
        if (position < 0 || eq + 1 >= item.size()) {
            Logs::device("saved Rosco helps: '" + item.substr(0, eq) + "' is not a letter's help; it is left out");
            continue;
        }
        masks[position] = item.substr(eq + 1);
    }
    return masks;
}

void GameControlPrefs::saveRoscoHelps(const std::map<int, std::string>& masks) {
    std::string text;
    for (const auto& [position, mask] : masks) text += std::to_string(position) + "=" + mask + ";";
    if (text.empty()) Prefs::deleteKey(roscoHelpKey());
    else Prefs::setString(roscoHelpKey(), text);
}

void GameControlPrefs::saveRosco(const std::vector<TileState>& buttonsLletres) {
    std::string text = buildSavedText(buttonsLletres, getNumLletresRosco());
    int tema = TemesPref::getTema(), rosco = TemesPref::getRosco();
    // A tie keeps the old wheel: with 12 right already saved, a new 12 is dropped and 13 is
    // written.
    if (TemesPref::isTimeRosco() && getParaulesCorrectes(tema, rosco) >= getParaulesCorrectes(text)) return;
    Prefs::setString(getRoscoKey(tema, rosco), text);
}

int GameControlPrefs::getEstrellesOfertes() {
    int temes = VariablesTemes::getTemesLenghtStatic();
    // Theme 16 is the random theme: it has no roscos of its own to complete.
    if (temes >= 16) temes = 15;
    return temes * ROSCOS_PER_TEMA;
}

int GameControlPrefs::escalaEstrelles(int estrelles) {
    const int total = estrellesXNivell[0];
    // Adding total - 1 makes the integer division round up. With 25 stars on offer, a threshold of
    // 8 gives (200 + 74) / 75 = 3, and 75 gives exactly 25.
    return (estrelles * getEstrellesOfertes() + total - 1) / total;
}

int GameControlPrefs::getEstrellesXNivellOfertes(int nivell) {
    // Entry 0 holds the total that escalaEstrelles divides by, so level 0 answers every star on
    // offer.
    if (nivell < 0 || nivell >= static_cast<int>(estrellesXNivell.size())) return 0;
    return escalaEstrelles(estrellesXNivell[static_cast<size_t>(nivell)]);
}

}  // namespace letrario
