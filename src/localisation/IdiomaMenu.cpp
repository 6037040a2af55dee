/*
 * Connects the main menu to the translations: awake installs the hook that shows or hides two game
 * entries, and start loads the texts, which calls that hook.
 */
#include "localisation/IdiomaMenu.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Weak.h"
#include "localisation/Idioma.h"

namespace letrario {

void IdiomaMenu::declare(Fields& f) {
    f.object("gameLetra", gameLetra);
    f.object("gameEscalera", gameEscalera);
    f.actionText("changeLanguage", [](const std::string& lang) { Idioma::changeLanguageStatic(lang); });
}

void IdiomaMenu::awake() {
    if (!gameLetra) return;
    // The hook sits in a static and can outlive this screen, so it holds weak references instead
    // of the raw pointers.
    Weak<GameObject> letra(gameLetra), escalera(gameEscalera);
    Idioma::spanishOnlyEntries = [letra, escalera](bool show) {
        if (!letra) return false;
        letra->setActive(show);
        if (escalera) escalera->setActive(show);
        return true;
    };
}

void IdiomaMenu::start() { Idioma::updateTranslations(); }

}  // namespace letrario
