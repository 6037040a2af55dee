// Registers navigation, language, device and speech components.
#include "app/GameComponents.h"
#include "coins/CoinsDisplay.h"
#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "localisation/LanguageComponents.h"
#include "progress/AppStartup.h"
#include "shell/BackButton.h"
#include "shell/ButtonDropdown.h"
#include "shell/ButtonPressEventTrigger.h"
#include "shell/MotionHelpers.h"
#include "shell/PlayGamesPanel.h"
#include "shell/SceneManagerQuira.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {

void registerShellComponents(ComponentRegistry& registry) {
    // A change of language refreshes the texts of the screen on display.
    Idioma::refreshScreenTexts = [] {
        if (World* world = World::current()) TextScript::refreshAll(*world);
    };
    registry.add<AppStartup>("App");
    registry.add<SceneManagerQuira>("SceneManagerQuira");
    registry.add<BackButton>("BackButton");
    registry.add<ButtonPressEventTrigger>("ButtonPressEventTrigger");
    registry.add<AspectUtility>("AspectUtility");
    registry.add<Appear>("Appear");
    registry.add<DestroyAfter>("Destroy");
    registry.add<DoubleClick>("DoubleClick");
    registry.add<RotateAnim>("RotateAnim");
    registry.add<TextToSpeechQuira>("TextToSpeechQuira");
    registry.add<CoinsDisplay>("CoinsHelper");
    registry.add<TextScript>("TextScript");
    registry.add<TextScriptNew>("TextScriptNew");
    registry.add<IdiomaMenu>("Idioma");
    registry.add<FlagChoosser>("FlagChoosser");
    registry.add<DialogChangeLanguage>("DialogChangeLanguage");
    registry.add<PlayGamesPanel>("PlayGames");
    registry.add<ButtonDropdown>("ButtonDropdown");
    registry.add<DialogAbout>("DialogAbout");
}

}  // namespace letrario
