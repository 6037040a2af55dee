#include "shell/SelfVoicing.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/KeyboardFocus.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "settings/GameSettings.h"
#include "shell/TextToSpeechQuira.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

std::string& lastText() {
    static std::string text;
    return text;
}

// What F1 joins after a verdict: the last verdict, the clue faced, and whether the last words
// were that verdict or the clue read right after it.
struct Answering {
    std::string verdict;
    std::string clue;
    bool clueSinceVerdict = false;
    bool inForce = false;
};
Answering& answering() {
    static Answering a;
    return a;
}

}  // namespace

bool SelfVoicing::isOn() { return GameSettings::playByEar(); }

void SelfVoicing::say(const std::string& text) {
    if (!isOn() || text.empty()) return;
    lastText() = text;
    answering().inForce = false;
    if (recorder) recorder(text);
    TextToSpeechQuira::speak(text);
}

void SelfVoicing::sayClue(const std::string& text, const std::string& bare) {
    if (!isOn() || text.empty()) return;
    say(text);
    Answering& a = answering();
    a.clue = bare.empty() ? text : bare;
    // The clue read after a verdict is the next one: F1 still gives the verdict first.
    a.inForce = !a.verdict.empty() && !a.clueSinceVerdict;
    if (a.inForce) a.clueSinceVerdict = true;
    else a.verdict.clear();
}

void SelfVoicing::sayVerdict(const std::string& text) {
    if (!isOn() || text.empty()) return;
    say(text);
    Answering& a = answering();
    a.verdict = text;
    a.clueSinceVerdict = false;
    a.inForce = true;
}

void SelfVoicing::noClue() {
    answering() = {};
}

void SelfVoicing::repeat() {
    if (!isOn() || lastText().empty()) return;
    const Answering& a = answering();
    const std::string text = a.inForce ? sentence({a.verdict, a.clue}) : lastText();
    if (recorder) recorder(text);
    TextToSpeechQuira::speak(text);
}

const std::string& SelfVoicing::last() { return lastText(); }

// "ButtonRoscoTime" -> "rosco time": the last resort for a control with no text, such as an
// icon; a translation of "control_" + that name ("control_back") comes first.
std::string SelfVoicing::fallbackName(const std::string& name) {
    std::string base = name.rfind("Button", 0) == 0 ? name.substr(6) : name;
    std::string out;
    for (char c : base) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += ' ';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

namespace {

// Signs alone ("?", "⌫") say nothing; words and numbers do.
bool saysSomething(const std::string& text) {
    for (char32_t c : utf8::decode(text)) {
        if (utf8::toLower(c) != utf8::toUpper(c) || (c >= U'0' && c <= U'9')) return true;
    }
    return false;
}

// A translated text with %1, %2 ... replaced by the words given, in order.
std::string fillIn(const std::string& tag, const std::vector<std::string>& words) {
    std::string text = Idioma::getText(tag);
    int n = 1;
    for (const std::string& w : words) text = TextUtil::replaceAll(text, "%" + std::to_string(n++), w);
    return text;
}

}  // namespace

// Its translated name first when it has one (an icon that also shows a price reads "Help: one
// letter, 10"; the entries of a list share the name of their kind, "ButtonEscalera12" that of
// "escalera"), then the label beside it in its row (a setting's value reads "Text size, 125 %"),
// then the texts shown inside it.
std::string SelfVoicing::nameTag(const std::string& objectName) {
    std::string kind = objectName;
    while (!kind.empty() && kind.back() >= '0' && kind.back() <= '9') kind.pop_back();
    std::string tag = "control_" + fallbackName(kind);
    for (char& c : tag) {
        if (c == ' ') c = '_';
    }
    return tag;
}

std::string SelfVoicing::switchState(const std::string& nameTag, bool on) {
    return Idioma::getText(nameTag) + ", " + Idioma::getText(on ? "on" : "off");
}

std::string SelfVoicing::stateOf(const GameObject& control) {
    const std::string& name = control.name();
    if (name == "ButtonSound") return Idioma::getText(TextToSpeechQuira::isSound() ? "on" : "off");
    // The chip shows the grid's mode; Enter gives the other one.
    if (name == "ModeNormal" || name == "ModeTime") {
        const bool timed = name == "ModeTime";
        return Idioma::getText("voice_selected") + ". " +
               fillWords("voice_switch_to", {Idioma::getText(timed ? "mode_rosco" : "mode_rosco_time")});
    }
    return {};
}

std::string SelfVoicing::labelOf(const GameObject& control) {
    const std::string tag = nameTag(control.name());
    std::string label;
    std::vector<std::string> parts;
    auto add = [&label, &parts](const std::string& text) {
        // A button's own word that its translated name already says ("Answer, Answer") once.
        if (!saysSomething(text) || std::find(parts.begin(), parts.end(), text) != parts.end()) return;
        parts.push_back(text);
        if (!label.empty()) label += ", ";
        label += text;
    };
    if (const std::string name = Idioma::getText(tag); name != tag) add(name);
    if (const GameObject* row = control.parent()) {
        for (const auto& sibling : row->children()) {
            if (sibling.get() == &control || sibling->name() != "Label" || !sibling->activeInHierarchy()) continue;
            if (const Text* t = sibling->getComponent<Text>()) add(t->text());
        }
    }
    for (const Text* t : control.getComponentsInChildren<Text>()) {
        // A bare number says what it counts, as its star or heading shows a sighted player.
        if (t->gameObject().name() == "TextBestScore" && !t->text().empty()) add(fillWords("voice_best_score", {t->text()}));
        else add(t->text());
    }
    if (label.empty()) label = fallbackName(control.name());
    if (const std::string state = stateOf(control); !state.empty()) label += ", " + state;
    return label;
}

std::string SelfVoicing::verdict(bool right, const std::string& word) {
    if (!right) return Idioma::getText("voice_wrong");
    return word.empty() ? Idioma::getText("voice_right") : Idioma::getText("voice_right") + ": " + word;
}

std::string SelfVoicing::missed(const std::string& shownAnswer) {
    return shownAnswer.empty() ? verdict(false, {}) : fillWords("voice_wrong_it_was", {shownAnswer});
}

std::string SelfVoicing::fill(const std::string& tag, std::initializer_list<int> values) {
    std::vector<std::string> words;
    for (int v : values) words.push_back(std::to_string(v));
    return fillIn(tag, words);
}

std::string SelfVoicing::fillWords(const std::string& tag, std::initializer_list<std::string> values) {
    return fillIn(tag, std::vector<std::string>(values));
}

std::string SelfVoicing::letterAt(const std::string& letter, int position) {
    return fillWords("voice_letter_at", {letter, std::to_string(position)});
}

std::string SelfVoicing::wordShape(const std::string& pattern) {
    const std::u32string chars = utf8::decode(pattern);
    std::string letters;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'_') continue;
        if (!letters.empty()) letters += ", ";
        letters += letterAt(utf8::encode(chars[i]), static_cast<int>(i) + 1);
    }
    const std::string length = std::to_string(chars.size());
    if (letters.empty()) return fillWords("voice_word_length", {length});
    return fillWords("voice_word_shape", {length, letters});
}

std::string SelfVoicing::score(int points) { return fill("voice_score", {points}); }

bool SelfVoicing::isTimeWarning(int secondsLeft) {
    if (secondsLeft <= 0) return false;
    return secondsLeft % 60 == 0 || secondsLeft == 30 || secondsLeft == 10 || secondsLeft == 5;
}

std::string SelfVoicing::timeLeft(int secondsLeft) {
    if (secondsLeft == 60) return Idioma::getText("voice_time_minute");
    if (secondsLeft > 60 && secondsLeft % 60 == 0) return fill("voice_time_minutes", {secondsLeft / 60});
    return fill("voice_time_seconds", {secondsLeft});
}

std::string SelfVoicing::sentence(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += (out.back() == '.' || out.back() == '!' || out.back() == '?') ? " " : ". ";
        out += p;
    }
    return out;
}

void SelfVoicing::attach(World& world) {
    // The first move on a screen says the screen's title before the control, so that a player who
    // cannot see it knows where a button led.
    auto announced = std::make_shared<std::string>();  // the screen whose title was said
    world.events().keyboard().onFocusMoved().addListener([&world, announced](GameObject* o) {
        if (!o) return;
        std::string title;
        if (world.sceneName() != *announced) {
            *announced = world.sceneName();
            if (GameObject* t = world.find("Canvas/TopBar/Title")) {
                if (const Text* text = t->getComponent<Text>()) title = text->text();
            }
        }
        say(sentence({title, labelOf(*o)}));
    });
    world.events().keyboard().onRepeat().addListener([] { repeat(); });
}

}  // namespace letrario
