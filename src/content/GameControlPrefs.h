// The Rosco alphabets of each content language and the stars that stand for each theme.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

namespace letrario {

class GameControlPrefs {
public:
    static const std::vector<std::string> lletresEN;
    static const std::vector<std::string> lletresIT;
    static const std::vector<std::string> lletresFR;
    static const std::vector<std::string> lletresES;
    static constexpr std::array<int, 17> estrellesXNivell = {75, 0, 1, 3, 5, 8, 11, 15, 19, 24, 29, 35, 41, 48, 55, 65, 75};
    // The table counts the 75 stars of the Spanish questions. A language offers five roscos on
    // each theme of the database it reads (the random theme aside): 75, 25 in French, 20 in the
    // English questions. A threshold asks for the same share of what the language offers,
    // rounded up, so that every medal can be earned in every language.
    static constexpr int ROSCOS_PER_TEMA = 5;
    static int getEstrellesOfertes();
    static int escalaEstrelles(int estrelles);
    static int getEstrellesXNivellOfertes(int nivell);

    // The alphabet of the current language ("en", "fr", "it" have their own; everything else is Spanish).
    static const std::vector<std::string>& getLletres();
    static const std::vector<std::string>& getLletres(const std::string& idioma);
    static int getNumLletres();

    // The alphabet a question database numbers its letters in ("ES", "FR", "EN"); the current
    // language's database when no content is named. It differs from the Rosco alphabet for the
    // languages that read the English questions with another alphabet ("it", "pt", "de", ...).
    static const std::vector<std::string>& getLletresContingut(const std::string& content);
    static const std::vector<std::string>& getLletresContingut();
    // The 1-based number of a letter (by its text) in the current database's alphabet; 0 when
    // that alphabet lacks it (Ñ in the English questions).
    static int getNumLletraContingut(const std::string& lletra);
    // The letters of the wheel: the current alphabet, less the letters its database lacks.
    static std::vector<std::string> getLletresRosco();
    static int getNumLletresRosco();

    // --- ring geometry --------------------------------------------------------------
    static constexpr int pantalla_witdh = 500;
    static constexpr int mida_cup = 50;
    // Angle of ring position lletra (0-based) among n letters: from the top, clockwise.
    static float getAngle(int lletra, int n);
    static float getAngle(int lletra) { return getAngle(lletra, getNumLletresRosco()); }
    // Place of the position on a ring of radius (pantalla_witdh - mida_cup) / 2 whose box
    // starts at 0: getY is across (left to right), getX is up.
    static float getX(int lletra, int n);
    static float getY(int lletra, int n);
    static float getX(int lletra) { return getX(lletra, getNumLletresRosco()); }
    static float getY(int lletra) { return getY(lletra, getNumLletresRosco()); }

    // --- saved Rosco wheels ---------------------------------------------------------
    // What the saved text needs to know of a letter tile.
    struct TileState {
        bool correct = false;
        bool active = false;
    };
    // "ROSCO_SAVED" + "Time" (time switch on) + language + theme + rosco.
    static std::string getRoscoKey(int tema, int rosco);
    static std::string getRoscoSaved(int tema, int rosco);
    static std::string getRoscoSaved();
    static int getParaulesCorrectes(int tema, int rosco);
    static int getParaulesCorrectes(const std::string& saved);
    // Every letter of the wheel answered right.
    static bool esRoscoEstrella(int tema, int rosco);
    // Saves the wheel of the current theme and rosco; in time mode only an improvement is written.
    static void saveRosco(const std::vector<TileState>& buttonsLletres);
    static std::string buildSavedText(const std::vector<TileState>& tiles, int letters);
    // The tiles a saved text describes, one per item ("S" right, "A" the current letter,
    // anything else open); a damaged text reads as open letters, never as an error.
    static std::vector<TileState> savedStates(const std::string& saved);
    // The help masks of the current wheel by position in the alphabet ("_" for a hidden
    // letter), saved beside it, so that a help bought stays bought after a restart.
    static std::map<int, std::string> getRoscoHelps();
    static void saveRoscoHelps(const std::map<int, std::string>& masks);
};

}  // namespace letrario
