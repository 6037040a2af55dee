/*
 * Builds a list of setting rows and keeps them in rows_, each holding a function that changes its
 * setting and one that reads it as text. start() creates the rows, the two profile actions and the
 * note, in that order. A click leads to step(), which runs the row's change, refreshes the labels
 * and then speaks the result where speech is wanted. The setting itself is not cached here, so
 * refresh() can redraw everything after a profile import. The profile actions report their outcome
 * through the note.
 */
#include "shell/CanvasSettings.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/AppInfo.h"
#include "engine/EngineContext.h"
#include "engine/SettingsStore.h"
#include "localisation/Idioma.h"
#include "progress/ProfileFile.h"
#include "settings/GameSettings.h"
#include "shell/SelfVoicing.h"
#include "shell/SpeechService.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {
namespace {
std::string onOff(bool on) { return Idioma::getText(on ? "on" : "off"); }
std::string percent(int value) { return std::to_string(value) + " %"; }

// The next of a list of steps after the current one, from the first again after the last.
template <typename T>
T nextOf(const std::vector<T>& steps, const T& current) {
    // With steps 100, 125, 150, a current 125 gives 150, and 150 gives 100. A value that is not in
    // the list also gives 100. The iterator is advanced only after it is known to be valid, and
    // the list must hold at least one step.
    auto it = std::find(steps.begin(), steps.end(), current);
    if (it == steps.end() || ++it == steps.end()) return steps.front();
    return *it;
}

// Returns null for a null object, a missing child or a child without a Text, so callers test just
// the result.
Text* labelOf(GameObject* object, const char* path) {
    GameObject* o = object ? object->find(path) : nullptr;
    return o ? o->getComponent<Text>() : nullptr;
}

// A preference that was never stored reads as 0, which means off.
bool spokenClues() { return Prefs::getInt(TextToSpeechQuira::SO, 0) == 1; }
void setSpokenClues(bool on) { TextToSpeechQuira::saveSound(on); }
}  // namespace

void CanvasSettings::declare(Fields& f) {
    f.object("content", content);
    f.text("rowTemplate", rowTemplate);
    f.text("actionTemplate", actionTemplate);
    f.text("noteTemplate", noteTemplate);
}

void CanvasSettings::start() { buildRows(); }

void CanvasSettings::addRow(const std::string& tag, std::function<void()> stepper, std::function<std::string()> value) {
    GameObject* object = content ? world().instantiate(rowTemplate, content) : nullptr;
    if (!object) {
        Logs::warn("CanvasSettings: no row \"" + rowTemplate + "\" for " + tag);
        return;
    }
    object->setName("Row_" + tag);
    // The label and value stay as the template has them until refresh() runs.
    rows_.push_back({tag, object, std::move(stepper), std::move(value)});
    if (GameObject* v = object->find("Value")) {
        // The listener keeps the tag and not a pointer to the Row, because rows_ may move its
        // elements as it grows. step() looks the row up again on each click, which also means that
        // tags must be unique: the first match wins.
        if (auto* button = v->getComponent<Button>()) button->onClick().addListener([this, tag] { step(tag); });
    }
}

void CanvasSettings::addToggle(const std::string& tag, bool (*get)(), void (*set)(bool)) {
    // The getter is called at each click and each redraw, so a setting changed elsewhere is
    // flipped from its present value and not from a remembered one.
    addRow(tag, [get, set] { set(!get()); }, [get] { return onOff(get()); });
}

void CanvasSettings::buildRows() {
    addToggle("settings_effects", GameSettings::soundEffects, GameSettings::setSoundEffects);
    addToggle("settings_spoken", spokenClues, setSpokenClues);
    addRow("settings_rate", [] { GameSettings::setSpeechRate(nextOf(GameSettings::speechRates(), GameSettings::speechRate())); },
           [] { return percent(GameSettings::speechRate()); });
    addRow("settings_voice", [this] { stepVoice(); }, [this] { return voiceName(); });
    addRow("settings_text_size", [] { GameSettings::setTextSize(nextOf(GameSettings::textSizes(), GameSettings::textSize())); },
           [] { return percent(GameSettings::textSize()); });
    addToggle("settings_reduced_motion", GameSettings::reducedMotion, GameSettings::setReducedMotion);
    addToggle("settings_relaxed_clock", GameSettings::relaxedClock, GameSettings::setRelaxedClock);
    addToggle("settings_play_by_ear", GameSettings::playByEar, GameSettings::setPlayByEar);
    addAction("export_profile", [this] { exportProfile(); });
    addAction("import_profile", [this] { importProfile(); });
    if (content) note_ = world().instantiate(noteTemplate, content);
    if (note_) note_->setName("ProfileNote");
    // The rows have no text of their own until this call, and setNote() can write only once note_
    // exists, so both come after the objects are made.
    refresh();
    setNote(Idioma::getText("profile_note"));
}

std::filesystem::path CanvasSettings::profileFile() const {
    return std::filesystem::path(context().app().persistentDataPath) / ProfileFile::kFileName;
}

// Actions are not added to rows_, so row(), step() and valueOf() do not find them by tag.
void CanvasSettings::addAction(const std::string& tag, std::function<void()> action) {
    GameObject* object = content ? world().instantiate(actionTemplate, content) : nullptr;
    if (!object) return;
    object->setName("Action_" + tag);
    if (Text* label = labelOf(object, "Label")) label->setText(Idioma::getText(tag));
    if (auto* button = object->getComponent<Button>()) button->onClick().addListener(std::move(action));
}

void CanvasSettings::setNote(const std::string& text) {
    std::string shown = text;
    // Only the first "{path}" is replaced; 6 is the length of that marker. A text without it is
    // shown as it is.
    if (auto at = shown.find("{path}"); at != std::string::npos) shown.replace(at, 6, profileFile().string());
    if (Text* t = labelOf(note_, "Label")) t->setText(shown);
}

std::string CanvasSettings::noteText() const {
    Text* t = labelOf(note_, "Label");
    return t ? t->text() : std::string();
}

void CanvasSettings::exportProfile() {
    // Pending preference changes are committed before the store is handed to the export.
    Prefs::store().commit();
    std::string error;
    if (ProfileFile::exportTo(Prefs::store(), profileFile(), error)) setNote(Idioma::getText("profile_exported"));
    else {
        Logs::warn("profile export: " + error);
        setNote(Idioma::getText("profile_export_failed"));
    }
}

void CanvasSettings::importProfile() {
    std::string error;
    // A failed import leaves here before anything is applied or redrawn; just the note changes.
    if (!ProfileFile::importFrom(Prefs::store(), profileFile(), error)) {
        setNote(Idioma::getText("profile_import_failed"));
        return;
    }
    // The new profile takes effect at once: its language, its text size, its settings.
    GameSettings::apply();
    // The translations are updated before refresh() and setNote(), since both fetch their texts
    // through Idioma and would otherwise show the previous language.
    Idioma::updateTranslations();
    refresh();
    setNote(Idioma::getText("profile_imported"));
}

GameObject* CanvasSettings::row(const std::string& tag) const {
    for (const Row& r : rows_) {
        if (r.tag == tag) return r.object;
    }
    return nullptr;
}

void CanvasSettings::step(const std::string& tag) {
    for (Row& r : rows_) {
        if (r.tag != tag) continue;
        // Read before the step, because the step itself may switch play by ear. Switching it off
        // leaves true here and false afterwards, and that difference is what lets the last
        // announcement through.
        const bool wasByEar = SelfVoicing::isOn();
        r.step();
        refresh();
        // Played by ear the row says its new value, in the new voice and rate ("Text size, 125 %").
        // Switching play by ear off is said too, the last words of the voice.
        if (GameObject* value = r.object->find("Value"); value && (wasByEar || SelfVoicing::isOn())) {
            // The text is taken from the value object after refresh(), so it holds the new
            // setting. With play by ear just switched off, it goes to speak() instead of say().
            const std::string said = SelfVoicing::labelOf(*value);
            if (SelfVoicing::isOn()) SelfVoicing::say(said);
            else TextToSpeechQuira::speak(said);
            // Leaving here keeps the voice sample below from being spoken on top of the row's
            // announcement.
            return;
        }
        // A new voice or rate is heard at once, as is a switched-on voice.
        if ((tag == "settings_voice" || tag == "settings_rate" || tag == "settings_spoken") && TextToSpeechQuira::isSound())
            TextToSpeechQuira::read(Idioma::getText("settings_voice_sample"));
        return;
    }
}

std::string CanvasSettings::valueOf(const std::string& tag) const {
    for (const Row& r : rows_) {
        // Asks the setting itself and not the label, so the answer is current even before a
        // refresh. An unknown tag gives an empty string.
        if (r.tag == tag) return r.value();
    }
    return {};
}

void CanvasSettings::refresh() {
    for (const Row& r : rows_) {
        if (Text* label = labelOf(r.object, "Label")) label->setText(Idioma::getText(r.tag));
        if (Text* value = labelOf(r.object, "Value/Label")) value->setText(r.value());
    }
}

void CanvasSettings::stepVoice() {
    const std::string locale = TextToSpeechQuira::getIdioma();
    if (voices_.empty()) voices_ = SpeechService::voicesFor(locale);
    // An empty choice stands for the first voice of the list. With voices A, B, C, an empty choice
    // steps to B, B to C, and C back to A, which is stored as empty again.
    std::string current = GameSettings::speechVoice(locale);
    if (current.empty()) current = voices_.front();
    const std::string next = nextOf(voices_, current);
    // The default voice is stored as no choice, so that it follows a newer espeak-ng.
    GameSettings::setSpeechVoice(locale, next == voices_.front() ? "" : next);
}

// "es-419 · f3" reads as the voice's region and variant.
std::string CanvasSettings::voiceName() const {
    const std::string locale = TextToSpeechQuira::getIdioma();
    std::string voice = GameSettings::speechVoice(locale);
    if (voice.empty()) return Idioma::getText("settings_voice_default");
    // A stored "es-419+f3" splits at the plus into "es-419" and "f3". The letter f selects the
    // word for a female voice, another letter the male one, and the "3" follows that word. A voice
    // without a plus is shown unchanged.
    const auto plus = voice.find('+');
    if (plus == std::string::npos) return voice;
    const std::string variant = voice.substr(plus + 1);
    const std::string kind = Idioma::getText(variant[0] == 'f' ? "settings_voice_female" : "settings_voice_male");
    return voice.substr(0, plus) + " · " + kind + " " + variant.substr(1);
}

}  // namespace letrario
