// Best scores and totals per mode, language and theme, and the score that masters a theme.
#pragma once
#include <string>

namespace letrario {

class GamePrefs {
public:
    static constexpr const char* DUELO_BEST_SCORE_SAVED = "BEST_SCORE_SAVED_DUELO";
    static constexpr const char* ESCALERA_BEST_SCORE_SAVED = "BEST_SCORE_SAVED_ESCALERA";
    static constexpr const char* LETRA_BEST_SCORE_SAVED = "BEST_SCORE_SAVED_LETRA";
    static constexpr const char* COCO_BEST_SCORE_SAVED = "BEST_SCORE_SAVED";

    static inline int DUELO_VALOR_OBRIR_NOU_NIVELL = 3;
    static inline int ESCALERA_VALOR_OBRIR_NOU_NIVELL = 6;
    static inline int LETRA_VALOR_OBRIR_NOU_NIVELL = 3;
    static inline int COCO_VALOR_OBRIR_NOU_NIVELL = 3;

    static int getBestScore(const std::string& joc, int tema);
    static int getBestScoreSaved(const std::string& joc);
    static void saveBestScore(const std::string& joc, int score);
    // Writes only when score beats the stored best of the current language.
    static void saveBestScore(const std::string& joc, const std::string& idioma, int tema, int score);
    static int getTotalPoints(const std::string& joc);
    static std::string getTotalPointsString(const std::string& joc);
    // Restores a mode's totals text ("3;0;5;") theme by theme through saveBestScore.
    static void saveTotalPoints(const std::string& joc, const std::string& idioma, const std::string& totalPoints);
    // Whether theme n is reached: the best of theme n − 1 is at least the mode's threshold.
    static bool isTemaReached(const std::string& joc, int tema, int threshold);

private:
    static int getTemesLenght(const std::string& joc);
};

}  // namespace letrario
