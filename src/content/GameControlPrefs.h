// The Rosco alphabets of each content language and the stars that stand for each theme.
#pragma once
#include <array>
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

    // The alphabet of the current language ("en", "fr", "it" have their own; everything else is Spanish).
    static const std::vector<std::string>& getLletres();
    static const std::vector<std::string>& getLletres(const std::string& idioma);
    static int getNumLletres();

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
    // Every letter of the current alphabet answered right.
    static bool esRoscoEstrella(int tema, int rosco);
    // Saves the wheel of the current theme and rosco; in time mode only an improvement is written.
    static void saveRosco(const std::vector<TileState>& buttonsLletres);
    static std::string buildSavedText(const std::vector<TileState>& tiles, int letters);
};

}  // namespace letrario
