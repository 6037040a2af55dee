/*
 * Forwards the timed switch to TemesPref and turns the best scores of four games into one byte
 * text.
 */
#include "progress/GamePref.h"

#include "engine/Logs.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"

namespace letrario {

void GamePref::saveTimeRosco(bool isTimeRosco) { TemesPref::saveTimeRosco(isTimeRosco); }

bool GamePref::isTimeRosco() { return TemesPref::isTimeRosco(); }

std::vector<unsigned char> GamePref::getProgress() {
    std::string text;
    // The order of the games is part of the format, as no game name is written. A game with scores
    // 120, 0 and 45 adds "120;0;45;#", and one without themes adds just "#".
    for (const char* joc : {GamePrefs::DUELO_BEST_SCORE_SAVED, GamePrefs::ESCALERA_BEST_SCORE_SAVED,
                            GamePrefs::LETRA_BEST_SCORE_SAVED, GamePrefs::COCO_BEST_SCORE_SAVED}) {
        text += GamePrefs::getTotalPointsString(joc) + "#";
    }
    return std::vector<unsigned char>(text.begin(), text.end());
}

void GamePref::saveProgress(const std::vector<unsigned char>& progress) {
    Logs::debug("cloud progress: " + std::string(progress.begin(), progress.end()));
}

}  // namespace letrario
