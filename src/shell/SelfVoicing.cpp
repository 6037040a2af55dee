#include "shell/SelfVoicing.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/KeyboardFocus.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "settings/GameSettings.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {
namespace {

std::string& lastText() {
    static std::string text;
    return text;
}

// "ButtonRoscoTime" -> "rosco time": the last resort for a control with no text, such as an
// icon; a translation of "control_" + that name ("control_back") comes first.
std::string plainName(const std::string& name) {
    std::string base = name.rfind("Button", 0) == 0 ? name.substr(6) : name;
    std::string out;
    for (char c : base) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += ' ';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

bool SelfVoicing::isOn() { return GameSettings::playByEar(); }

void SelfVoicing::say(const std::string& text) {
    if (!isOn() || text.empty()) return;
    lastText() = text;
    if (recorder) recorder(text);
    TextToSpeechQuira::speak(text);
}

void SelfVoicing::repeat() {
    if (!isOn() || lastText().empty()) return;
    if (recorder) recorder(lastText());
    TextToSpeechQuira::speak(lastText());
}

const std::string& SelfVoicing::last() { return lastText(); }

std::string SelfVoicing::labelOf(const GameObject& control) {
    std::string label;
    for (const Text* t : control.getComponentsInChildren<Text>()) {
        if (t->text().empty()) continue;
        if (!label.empty()) label += ", ";
        label += t->text();
    }
    if (!label.empty()) return label;
    const std::string plain = plainName(control.name());
    std::string tag = "control_" + plain;
    for (char& c : tag) {
        if (c == ' ') c = '_';
    }
    const std::string translated = Idioma::getText(tag);
    return translated.empty() || translated == tag ? plain : translated;
}

void SelfVoicing::attach(World& world) {
    world.events().keyboard().onFocusMoved().addListener([](GameObject* o) {
        if (o) say(labelOf(*o));
    });
    world.events().keyboard().onRepeat().addListener([] { repeat(); });
}

}  // namespace letrario
