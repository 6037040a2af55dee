// Registers navigation, device, speech, menus and dialogs, and the boards and medals screens.
#include "shell/ShellComponents.h"

#include "engine/ComponentRegistry.h"
#include "progress/AppStartup.h"
#include "shell/BackButton.h"
#include "shell/ButtonDropdown.h"
#include "shell/ButtonPressEventTrigger.h"
#include "shell/CanvasAchievements.h"
#include "shell/CanvasLeaderboard.h"
#include "shell/CanvasSettings.h"
#include "shell/CanvasStatistics.h"
#include "shell/DialogChangeLanguage.h"
#include "shell/DialogDefault.h"
#include "shell/DialogNotification.h"
#include "shell/DialogRateUs.h"
#include "shell/MotionHelpers.h"
#include "shell/PlayGamesPanel.h"
#include "shell/SceneManagerQuira.h"
#include "shell/TextToSpeechQuira.h"

namespace letrario {

// Each call pairs a component class with the string it goes by in the registry. The two are
// written separately, so renaming a class leaves its string as it was, and code that looks a
// component up by name depends on the string.
void registerShellComponents(ComponentRegistry& registry) {
    // The string need not be the class name: AppStartup goes in as "App", and further down
    // DestroyAfter as "Destroy" and PlayGamesPanel as "PlayGames".
    registry.add<AppStartup>("App");
    registry.add<SceneManagerQuira>("SceneManagerQuira");
    registry.add<BackButton>("BackButton");
    registry.add<ButtonPressEventTrigger>("ButtonPressEventTrigger");
    // No include here is named after AspectUtility, Appear, DestroyAfter, DoubleClick or
    // RotateAnim; they come in through headers with other names.
    registry.add<AspectUtility>("AspectUtility");
    registry.add<Appear>("Appear");
    registry.add<DestroyAfter>("Destroy");
    registry.add<DoubleClick>("DoubleClick");
    registry.add<RotateAnim>("RotateAnim");
    registry.add<TextToSpeechQuira>("TextToSpeechQuira");
    registry.add<DialogChangeLanguage>("DialogChangeLanguage");
    registry.add<PlayGamesPanel>("PlayGames");
    registry.add<ButtonDropdown>("ButtonDropdown");
    registry.add<DialogAbout>("DialogAbout");
    registry.add<DialogNotification>("DialogNotification");
    registry.add<DialogRateUs>("DialogRateUs");
    registry.add<DialogDefault>("DialogDefault");
    // A second class beside DialogDefault, registered under its own string, so the two can be told
    // apart by name.
    registry.add<DialogDefaultColors>("DialogDefaultColors");
    registry.add<CanvasLeaderboard>("CanvasLeaderboard");
    registry.add<CanvasAchievements>("CanvasAchievements");
    registry.add<CanvasSettings>("CanvasSettings");
    registry.add<CanvasStatistics>("CanvasStatistics");
}

}  // namespace letrario
