/*
 * Reads each setting straight from Prefs and holds no copy, so a getter reflects what is stored.
 * Setters for the player's choices write first and then call changed(), which runs the single
 * registered listener; the text size is also pushed to Text through apply() in between. Stepped
 * settings pass through step() and setStep(), which keep values to the offered lists. A stored
 * text size takes effect only once apply() has run, so start-up has to call it.
 */
#include "settings/GameSettings.h"

#include <algorithm>

#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "settings/PrefKeys.h"

namespace letrario {
namespace {
// A static inside the function is set up on the first call, whatever order the program's globals
// are built in; it starts empty.
std::function<void()>& listener() {
    static std::function<void()> l;
    return l;
}

// Only a stored 1 reads as on; missing is the answer for a key never written.
bool flag(const char* key, bool missing) { return Prefs::getInt(key, missing ? 1 : 0) == 1; }
void setFlag(const char* key, bool on) { Prefs::setInt(key, on ? 1 : 0); }

// A stored step that is not one of the offered ones (a damaged or hand-edited store) reads
// as the default, so the screen never shows a size it cannot step from.
int step(const char* key, const std::vector<int>& steps, int fallback) {
    const int value = Prefs::getInt(key, fallback);
    if (std::find(steps.begin(), steps.end(), value) != steps.end()) return value;
    Logs::warn(std::string("settings: ") + key + " holds " + std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}
void setStep(const char* key, const std::vector<int>& steps, int value) {
    // An unoffered value is dropped: setSpeechRate(110) leaves the old rate, though the listener
    // still runs.
    if (std::find(steps.begin(), steps.end(), value) == steps.end()) return;
    Prefs::setInt(key, value);
}
}  // namespace

void GameSettings::apply() { Text::setGlobalScale(static_cast<float>(textSize()) / 100.0f); }

// A second call replaces the earlier listener, and an empty function removes it.
void GameSettings::onChange(std::function<void()> l) { listener() = std::move(l); }
void GameSettings::changed() {
    if (listener()) listener()();
}

// Until the player sets them apart, the effects follow the speaker switch of the game screens
// (off on a fresh install, as the game has always started silent).
bool GameSettings::soundEffects() {
    // Once setSoundEffects() has stored a value, even off, the speaker switch no longer has a say.
    if (!Prefs::hasKey(PrefKeys::soundEffects)) return flag(PrefKeys::sonido, false);
    return flag(PrefKeys::soundEffects, false);
}
void GameSettings::setSoundEffects(bool on) {
    setFlag(PrefKeys::soundEffects, on);
    changed();
}

const std::vector<int>& GameSettings::speechRates() {
    static const std::vector<int> rates{70, 85, 100, 125, 150};
    return rates;
}
int GameSettings::speechRate() { return step(PrefKeys::speechRate, speechRates(), 100); }
void GameSettings::setSpeechRate(int percent) {
    setStep(PrefKeys::speechRate, speechRates(), percent);
    changed();
}

std::string GameSettings::speechVoice(const std::string& locale) {
    return Prefs::getString(PrefKeys::speechVoice + locale, "");
}
void GameSettings::setSpeechVoice(const std::string& locale, const std::string& voice) {
    Prefs::setString(PrefKeys::speechVoice + locale, voice);
    changed();
}

const std::vector<int>& GameSettings::textSizes() {
    static const std::vector<int> sizes{100, 125, 150};
    return sizes;
}
int GameSettings::textSize() { return step(PrefKeys::textSize, textSizes(), 100); }
void GameSettings::setTextSize(int percent) {
    setStep(PrefKeys::textSize, textSizes(), percent);
    // apply() goes before changed() so that a listener laying texts out again finds the new scale.
    apply();
    changed();
}

bool GameSettings::reducedMotion() { return flag(PrefKeys::reducedMotion, false); }
void GameSettings::setReducedMotion(bool on) {
    setFlag(PrefKeys::reducedMotion, on);
    changed();
}

bool GameSettings::relaxedClock() { return flag(PrefKeys::relaxedClock, false); }
void GameSettings::setRelaxedClock(bool on) {
    setFlag(PrefKeys::relaxedClock, on);
    changed();
}
bool GameSettings::relaxedGame() { return flag(PrefKeys::relaxedGame, false); }
// No changed() here: this records how a game was started and isn't a choice on the settings
// screen.
void GameSettings::setRelaxedGame(bool relaxed) { setFlag(PrefKeys::relaxedGame, relaxed); }

bool GameSettings::playByEar() { return flag(PrefKeys::playByEar, false); }
void GameSettings::setPlayByEar(bool on) {
    setFlag(PrefKeys::playByEar, on);
    changed();
}

bool GameSettings::howToPlaySeen(const std::string& mode) {
    return Prefs::getInt(PrefKeys::howToPlaySeen + mode, 0) == 1;
}
void GameSettings::setHowToPlaySeen(const std::string& mode) { Prefs::setInt(PrefKeys::howToPlaySeen + mode, 1); }

}  // namespace letrario
