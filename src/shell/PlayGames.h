// Sign-in, score reports, medal unlocks and the boards and medals screens, over the game services.
#pragma once
#include <functional>
#include <string>

#include "shell/GameServices.h"

namespace letrario {

class PlayGames {
public:
    static constexpr const char* kAutomaticSignIn = "automaticSignIN";
    static constexpr const char* kFirstTimeAutomatic = "isFirtstTimeAutomatic";
    // The cloud copy is built but stays off.
    static constexpr bool isSaveClound = false;

    // The service the game uses (set at start-up); with none, every call does nothing.
    static void use(GameServices* services);
    static GameServices* services();
    // The main screen shows the signed-in panel (true) or the sign-in button (false).
    static inline std::function<void(bool signedIn)> onSignInChanged;

    // When the main screen's component starts: signs in automatically when the preference allows.
    static void start();
    static void InicioSesionGooglePlayStatic();
    static bool automaticSignIN();
    static void setAutomaticSignIN(bool automatic);
    static bool isFirtstTimeAutomatic();
    static void saveFirstTime(bool firstTime);

    static void showLeaderBoardStatic();
    static void showLeaderBoard(const std::string& id);
    // id 1 Rosco, 2 Duelo, 3 CocoLoco, 4 Letra; any other id reports nothing.
    // Reports to the board of a mode (1 Rosco, 2 Duelo, 3 CocoLoco, 4 Letra, 5 timed Rosco); a
    // timed game played on the relaxed clock reaches no board and no medal.
    static void reportScore(int poins, int id);
    static bool keptOffBoards(int id);
    static void showArchivementsStatic();
    static void unlockArchievementRoscoMedals(bool isBronce, bool isPlat, bool isGold);
    static void unlockArchievementCocolocoMedals(bool isBronce, bool isPlat, bool isGold);
    static void unlockArchievementDueloMedals(bool isBronce, bool isPlat, bool isGold);
    static void unlockArchievementLetraMedals(bool isBronce, bool isPlat, bool isGold);
    static void unlockArchievementIncrementBy1(const std::string& id);
    static void unlockArchievementIncrement(const std::string& id, int steps);
    static void unlockArchievementRosco(int estrelles);

    static std::string trim(const std::string& id);

private:
    static void reportScore(int points, const std::string& id);
    static void unlockArchievement(const std::string& id);
    static void unlockMedals(const char* bronze, const char* silver, const char* gold, bool b, bool s, bool g);
};

}  // namespace letrario
