// The player's settings: sound effects, speech, text size, motion and the relaxed clock, with
// their defaults and the steps the settings screen offers.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace letrario {

class GameSettings {
public:
    static bool soundEffects();
    static void setSoundEffects(bool on);

    // Percent of espeak-ng's normal rate, one of speechRates().
    static int speechRate();
    static void setSpeechRate(int percent);
    static const std::vector<int>& speechRates();
    // The chosen espeak-ng voice for a speech locale ("es-ES"...); empty for the default one.
    static std::string speechVoice(const std::string& locale);
    static void setSpeechVoice(const std::string& locale, const std::string& voice);

    // Percent the texts are drawn at, one of textSizes(); a stored value off the steps reads 100.
    static int textSize();
    static void setTextSize(int percent);
    static const std::vector<int>& textSizes();

    static bool reducedMotion();
    static void setReducedMotion(bool on);

    static bool relaxedClock();
    static void setRelaxedClock(bool on);
    // The factor of the timed modes' count-downs: 2 on the relaxed clock, else 1.
    static int clockFactor() { return relaxedClock() ? 2 : 1; }
    // Whether the timed game last started ran on the relaxed clock; such a game reaches no
    // leaderboard and no medal.
    static bool relaxedGame();
    static void setRelaxedGame(bool relaxed);

    static bool playByEar();
    static void setPlayByEar(bool on);

    // Whether the how-to-play page of a mode has been shown.
    static bool howToPlaySeen(const std::string& mode);
    static void setHowToPlaySeen(const std::string& mode);

    // Applies what the engine draws by (the text size): at start-up and after each change.
    static void apply();

    // Called after any setting changes, so that what applies at once (the text size) can.
    static void onChange(std::function<void()> listener);

private:
    static void changed();
};

}  // namespace letrario
