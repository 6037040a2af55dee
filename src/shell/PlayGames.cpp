/*
 * Passes sign-in, scores and medals from the game to the service set by use(), and drops the
 * request when there is none. start() decides from two stored preferences whether to sign in
 * unasked, and the outcome goes back to the preference and to onSignInChanged. Scores and medals
 * pass through small wrappers that pick the id and then share one sending method, which trims it.
 */
#include "shell/PlayGames.h"

#include "GpsIds.h"
#include "engine/Prefs.h"
#include "settings/GameSettings.h"
#include "shell/ServicesCatalogue.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {
// Not owned: nothing here deletes it, so whoever calls use() must keep the service alive while it
// is set.
GameServices* current = nullptr;
}  // namespace

void PlayGames::use(GameServices* services) { current = services; }
GameServices* PlayGames::services() { return current; }

std::string PlayGames::trim(const std::string& id) { return TextUtil::trim(id); }

// Asking has a side effect: the first call ever stores the first-time flag and answers true,
// whatever the other preference holds. Later calls answer true when the stored value is 0.
bool PlayGames::automaticSignIN() {
    if (!isFirtstTimeAutomatic()) {
        saveFirstTime(true);
        return true;
    }
    return Prefs::getInt(kAutomaticSignIn, 0) == 0;
}

// Stores 1 for true, which automaticSignIN() later reads as "do not sign in", and 0 for false,
// which it reads as "sign in".
void PlayGames::setAutomaticSignIN(bool automatic) { Prefs::setInt(kAutomaticSignIn, automatic ? 1 : 0); }

// True once the first automatic sign-in has been decided.
bool PlayGames::isFirtstTimeAutomatic() { return Prefs::getInt(kFirstTimeAutomatic, 0) == 1; }

void PlayGames::saveFirstTime(bool firstTime) { Prefs::setInt(kFirstTimeAutomatic, firstTime ? 1 : 0); }

void PlayGames::start() {
    if (automaticSignIN()) {
        // Written before the attempt, so a failed or unfinished sign-in leaves 1 and the next
        // start does not try unasked. A success writes 0 and the next start signs in again. A
        // sign-in by button that succeeds also brings the automatic one back.
        setAutomaticSignIN(true);
        InicioSesionGooglePlayStatic();
    }
}

void PlayGames::InicioSesionGooglePlayStatic() {
    if (!current) return;
    current->authenticate([](bool success) {
        if (success) setAutomaticSignIN(false);
        // The listener is looked up when the answer arrives, not when sign-in was asked for, so
        // one cleared in between is not called.
        if (onSignInChanged) onSignInChanged(success);
    });
}

void PlayGames::showLeaderBoardStatic() {
    if (!current) return;
    // Signed out, the press starts a sign-in instead. The boards do not open by themselves
    // afterwards, so the player has to press again.
    if (current->isAuthenticated()) current->showLeaderboards();
    else InicioSesionGooglePlayStatic();
}

void PlayGames::showLeaderBoard(const std::string& id) {
    if (!current) return;
    if (current->isAuthenticated()) current->showLeaderboard(trim(id));
    else InicioSesionGooglePlayStatic();
}

void PlayGames::showArchivementsStatic() {
    if (!current) return;
    if (current->isAuthenticated()) current->showAchievements();
    else InicioSesionGooglePlayStatic();
}

// A timed game on the relaxed clock had double time: its score would not compare with the others.
bool PlayGames::keptOffBoards(int id) { return (id == 3 || id == 4 || id == 5) && GameSettings::relaxedGame(); }

void PlayGames::reportScore(int poins, int id) {
    // Checked before the board is chosen: on the relaxed clock ids 3, 4 and 5 stop here, while 1
    // and 2 still report.
    if (keptOffBoards(id)) return;
    switch (id) {
        case 1: reportScore(poins, GPSID::leaderboard_rosco_kids); break;
        case 2: reportScore(poins, GPSID::leaderboard_duelo_kids); break;
        case 3: reportScore(poins, GPSID::leaderboard_coco_loco_kids); break;
        case 4: reportScore(poins, GPSID::leaderboard_letra_a_letra_kids); break;
        // The timed Rosco has a board of its own on this device.
        case 5: reportScore(poins, ServicesCatalogue::kRoscoTimeBoard); break;
        default: break;
    }
}

void PlayGames::reportScore(int points, const std::string& id) {
    // No callback is passed and nothing is queued: without a service the score is lost to the
    // boards.
    if (current) current->reportScore(points, trim(id), nullptr);
}

void PlayGames::unlockArchievement(const std::string& id) {
    if (current) current->reportProgress(trim(id), 100.0, nullptr);
}

// The three flags are independent: gold alone unlocks gold and leaves bronze and silver as they
// are.
void PlayGames::unlockMedals(const char* bronze, const char* silver, const char* gold, bool b, bool s, bool g) {
    if (b) unlockArchievement(bronze);
    if (s) unlockArchievement(silver);
    if (g) unlockArchievement(gold);
}

void PlayGames::unlockArchievementRoscoMedals(bool b, bool s, bool g) {
    unlockMedals(GPSID::achievement_rosco__bronce, GPSID::achievement_rosco__plata, GPSID::achievement_rosco__oro, b, s, g);
}

void PlayGames::unlockArchievementCocolocoMedals(bool b, bool s, bool g) {
    // 3 is the same mode id that reportScore() takes, so medals and board follow one rule.
    if (keptOffBoards(3)) return;
    unlockMedals(GPSID::achievement_coco_loco__bronce, GPSID::achievement_coco_loco__plata,
                 GPSID::achievement_coco_loco__oro, b, s, g);
}

void PlayGames::unlockArchievementDueloMedals(bool b, bool s, bool g) {
    unlockMedals(GPSID::achievement_duelo__bronce, GPSID::achievement_duelo__plata, GPSID::achievement_duelo__oro, b, s, g);
}

void PlayGames::unlockArchievementLetraMedals(bool b, bool s, bool g) {
    if (keptOffBoards(4)) return;
    unlockMedals(GPSID::achievement_letra_a_letra__bronce, GPSID::achievement_letra_a_letra__plata,
                 GPSID::achievement_letra_a_letra__oro, b, s, g);
}

void PlayGames::unlockArchievementIncrementBy1(const std::string& id) { unlockArchievementIncrement(id, 1); }

void PlayGames::unlockArchievementIncrement(const std::string& id, int steps) {
    if (current) current->incrementAchievement(trim(id), steps, nullptr);
}

void PlayGames::unlockArchievementRosco(int) {}

}  // namespace letrario
