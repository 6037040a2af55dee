/*
 * Lets the player pick a language by button and paints the button of the current one. Each time
 * the dialog is enabled it labels the buttons, binds one handler to each and colours them from the
 * language Idioma reports. A click runs apply(), which switches the language, recolours, restarts
 * the speaker and hides the dialog.
 */
#include "shell/DialogChangeLanguage.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "localisation/Idioma.h"
#include "localisation/TextScript.h"
#include "shell/ColorUtil.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {

// The code goes to Idioma in apply() and is compared with getIdioma() in colourButtons(), so both
// must use the same spelling or the current language stays white.
const DialogChangeLanguage::Entry DialogChangeLanguage::kButtons[9] = {
    {"es", "ImageBackground/GridLayout/ButtonES", "spanish"},    {"en", "ImageBackground/GridLayout/ButtonEN", "english"},
    {"fr", "ImageBackground/GridLayout/ButtonFR", "french"},     {"pt", "ImageBackground/GridLayout/ButtonPT", "portuguese"},
    {"it", "ImageBackground/GridLayout/ButtonIT", "italian"},    {"de", "ImageBackground/GridLayout/ButtonDE", "german"},
    {"ca", "ImageBackground/GridLayout/ButtonCA", "catalan"},    {"hu", "ImageBackground/GridLayout/ButtonHU", "hungary"},
    {"ru", "ImageBackground/GridLayout/ButtonRU", "russian"},
};

void DialogChangeLanguage::declare(Fields& f) {
    f.color("colorActualLanguage", colorActualLanguage);
    f.actionText("apply", [this](const std::string& code) { apply(code); });
}

void DialogChangeLanguage::onEnable() {
    for (const auto& entry : kButtons) {
        GameObject* object = gameObject().find(entry.path);
        if (!object) continue;
        if (auto* label = object->getComponent<TextScript>()) label->setTagName(entry.tag);
        auto* button = object->getComponent<Button>();
        if (!button) continue;
        // Shown again and again: one handler per button, not one more each time.
        if (auto it = listeners_.find(button); it != listeners_.end()) button->onClick().removeListener(it->second);
        // The handler keeps its own copy of the code, since it runs long after this loop has
        // ended.
        std::string code = entry.code;
        listeners_[button] = button->onClick().addListener([this, code] { apply(code); });
    }
    colourButtons();
}

void DialogChangeLanguage::start() { colourButtons(); }

void DialogChangeLanguage::apply(const std::string& code) {
    // The language changes first: colourButtons() reads it back from Idioma.
    Idioma::changeLanguageStatic(code);
    colourButtons();
    TextToSpeechQuira::inicializeSpeaker();
    // The choice is made: the dialog has done its work.
    gameObject().setActive(false);
}

void DialogChangeLanguage::colourButtons() {
    const std::string current = Idioma::getIdioma();
    for (const auto& entry : kButtons) {
        GameObject* object = gameObject().find(entry.path);
        // A missing object or button is skipped, so a design may leave languages out.
        auto* button = object ? object->getComponent<Button>() : nullptr;
        if (button) ColorUtil::setColorToButton(current == entry.code ? colorActualLanguage : Color(1, 1, 1, 1), *button);
    }
}

}  // namespace letrario
