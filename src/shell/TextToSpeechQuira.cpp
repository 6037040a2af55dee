#include "shell/TextToSpeechQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/SpeechLog.h"

#include "engine/Prefs.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "settings/GameSettings.h"
#include "shell/SpeechService.h"

namespace letrario {
namespace {
SpeechService* service = nullptr;
std::string spoken;
std::string locale = "en-GB";
}  // namespace

void TextToSpeechQuira::useService(SpeechService* s) { service = s; }

// Without an audio device nothing can be heard, so the speaker shows off whatever was chosen
// (the choice is kept for a start with sound).
bool TextToSpeechQuira::isSound() {
    if (service && !service->isAudioAvailable()) return false;
    return Prefs::getInt(SO, 0) == 1;
}

void TextToSpeechQuira::saveSound(bool sound) { Prefs::setInt(SO, sound ? 1 : 0); }

std::string TextToSpeechQuira::getIdioma() {
    const std::string code = Idioma::getIdioma();
    if (code == "es" || code == "ca") return "es-ES";
    if (code == "fr") return "fr-FR";
    if (code == "it") return "it-IT";
    if (code == "pt") return "pt-PT";
    if (code == "de") return "de-DE";
    if (code == "hu") return "hu-HU";
    return "en-GB";
}

void TextToSpeechQuira::inicializeSpeaker() {
    if (isSound() || SelfVoicing::isOn()) locale = getIdioma();
}

void TextToSpeechQuira::speak(const std::string& txt) {
    // The screen's speaker, made on demand: when the screen goes, so does what it was saying.
    if (World* world = World::current()) Singleton<TextToSpeechQuira>::instance(*world);
    inicializeSpeaker();
    stop();
    spoken = txt;
    SpeechLog::write(txt);
    if (service) service->speak(txt, locale, GameSettings::speechVoice(locale), GameSettings::speechRate());
}

bool TextToSpeechQuira::switchSound() {
    saveSound(!isSound());
    if (!SelfVoicing::isOn()) return false;
    SelfVoicing::say(SelfVoicing::switchState("control_sound", isSound()));
    return true;
}

void TextToSpeechQuira::read(const std::string& txt) {
    // Played by ear, the clue is spoken whatever the speaker button says.
    if (SelfVoicing::isOn()) SelfVoicing::sayClue(txt);
    else if (isSound()) speak(txt);
    else stop();
}

void TextToSpeechQuira::readTraduccion(const std::string& tag) { read(Idioma::getText(tag)); }

void TextToSpeechQuira::stop() {
    if (service) service->stop();
}

const std::string& TextToSpeechQuira::lastSpoken() { return spoken; }

const std::string& TextToSpeechQuira::lastLocale() { return locale; }

void TextToSpeechQuira::start() { inicializeSpeaker(); }
void TextToSpeechQuira::onDisable() { stop(); }
void TextToSpeechQuira::onDestroy() { stop(); }

}  // namespace letrario
