// The CocoLoco themes of the questions the player reads: their numbered themes, the random one, the total.
#pragma once
#include <cstdint>
#include <string>

namespace letrario {

// The list offers every numbered theme of the content database the interface language reads
// (QuerysBDD::getName), then the random theme. The random theme is number 16 in the list and
// is stored, played and recorded as theme 0.
class CocoLocoTemes {
public:
    static constexpr int TEMA_ALEATORI = 16;
    static constexpr int TEMA_ALEATORI_GUARDAT = 0;

    // Numbered themes of a content database ("ES", "FR", "EN").
    static int getNumTemes(const std::string& content);
    // ... of the current one.
    static int getNumTemes();
    // The theme a word is drawn from: the stored theme, or for the random theme one of every
    // numbered theme, drawn anew for each word.
    static int temaParaula(int temaGuardat);
    // The best of each numbered theme and of the random theme, added up.
    static int getTotalPoints();
    // The best score stored for a theme number as the list shows it (16 reads theme 0).
    static int getBestScore(int tema);
    // The picture of a stored theme (0, the random theme, has its own).
    static std::string getImageTema(int temaGuardat);
    // The translation tag of a stored theme's name.
    static std::string getNameTag(int temaGuardat);

    // Makes the random theme's draws repeatable (tests).
    static void seed(std::uint32_t value);
};

}  // namespace letrario
