// Registers the translated texts, the language menu and the flag.
#include "localisation/LanguageComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "localisation/FlagChoosser.h"
#include "localisation/Idioma.h"
#include "localisation/IdiomaMenu.h"
#include "localisation/TextScript.h"
#include "localisation/TextScriptNew.h"

namespace letrario {

void registerLanguageComponents(ComponentRegistry& registry) {
    // A change of language refreshes the texts of the screen on display.
    Idioma::refreshScreenTexts = [] {
        if (World* world = World::current()) TextScript::refreshAll(*world);
    };
    registry.add<TextScript>("TextScript");
    registry.add<TextScriptNew>("TextScriptNew");
    registry.add<IdiomaMenu>("Idioma");
    registry.add<FlagChoosser>("FlagChoosser");
}

}  // namespace letrario
