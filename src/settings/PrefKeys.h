// Every key the game keeps in the settings store, in one place, so that no two parts of the game collide.
#pragma once

namespace letrario::PrefKeys {

// Selection handed from one screen to the next.
inline constexpr const char* temaRoscos = "temaRoscos";      // int, current theme of any mode
inline constexpr const char* rosco = "rosco";                // int, current rosco; 0 = random rosco
inline constexpr const char* lletra = "lletra";              // int, letter number of the Duelo
inline constexpr const char* lletras = "lletras";            // text, letter pair of the Letra
inline constexpr const char* isRoscoTime = "is_rosco_time";  // flag, Rosco against the clock

// Progress.
inline constexpr const char* roscoSaved = "ROSCO_SAVED";  // + "Time"/"" + language + theme + rosco: text
inline constexpr const char* roscoSavedTime = "Time";
// The letters helps revealed in a wheel, kept beside it: "ROSCO_HELP" + the wheel key's rest:
// text of "position=mask;" items.
inline constexpr const char* roscoHelp = "ROSCO_HELP";
// Best scores: mode prefix + language + theme (int); the prefixes are GamePrefs' constants.
inline constexpr const char* dueloBestScore = "BEST_SCORE_SAVED_DUELO";
inline constexpr const char* escaleraBestScore = "BEST_SCORE_SAVED_ESCALERA";
inline constexpr const char* letraBestScore = "BEST_SCORE_SAVED_LETRA";
inline constexpr const char* cocoBestScore = "BEST_SCORE_SAVED";

// Start-up.
inline constexpr const char* isFirstTime = "isFirstTime1";          // flag
inline constexpr const char* firstTimeCoins = "firts_time_coins_1";  // flag

// Language, coins and daily bonus.
inline constexpr const char* idioma = "IDIOMA";           // text, missing reads "en"
inline constexpr const char* gameCoins = "game_coins";    // int
inline constexpr const char* dailyCoins = "dailyCoins";   // text, ticks of local midnight, missing "0"

// Question database.
inline constexpr const char* deleteDBB = "DELETE_DBB_33";         // flag; the number is the content release
inline constexpr const char* questionActual = "QUESTION_ACTUAL";   // text
inline constexpr const char* questionActual2 = "QUESTION_ACTUAL2"; // text

// Game services.
inline constexpr const char* automaticSignIn = "automaticSignIN";            // flag
inline constexpr const char* firstTimeAutomatic = "isFirtstTimeAutomatic";   // flag

// Notifications and rating.
inline constexpr const char* dialogNoti = "DialogNoti";                // text (date), missing "0"
inline constexpr const char* firstTimeOpenApp = "firts_time_open_app"; // flag
inline constexpr const char* noMore = "NO_MORE";                       // + package + message id: flag
inline constexpr const char* textInformation = "text_information2";    // text
inline constexpr const char* dontShowAgainRate = "dontShowAgainRate2"; // flag
inline constexpr const char* firstLaunch = "FirtsLaunch";              // float, Unix seconds
inline constexpr const char* launchCount = "LaunchCount1";             // int

// Speech.
inline constexpr const char* sonido = "sonido";  // flag: spoken clues (the game screens' speaker button)

// The player's settings (GameSettings reads them with their defaults).
inline constexpr const char* soundEffects = "sound_effects";    // flag, missing reads "sonido"
inline constexpr const char* speechRate = "speech_rate";        // int, percent of the normal rate, missing 100
inline constexpr const char* speechVoice = "speech_voice_";     // + speech locale: text, espeak-ng voice; empty = default
inline constexpr const char* textSize = "text_size";            // int, percent (100, 125, 150), missing 100
inline constexpr const char* reducedMotion = "reduced_motion";  // flag
inline constexpr const char* relaxedClock = "relaxed_clock";    // flag: the timed modes get double time
inline constexpr const char* playByEar = "play_by_ear";         // flag: every focused control is spoken
// Set when a timed game starts: whether it runs on the relaxed clock (it then reaches no board).
inline constexpr const char* relaxedGame = "relaxed_game";      // flag
inline constexpr const char* howToPlaySeen = "how_to_play_seen_";  // + mode name: flag

// Any tag given to Util::isFirtsTime is a flag too (missing reads 1).

}  // namespace letrario::PrefKeys
