/*
 * Connects the buttons of the main screen to PlayGames and shows either the signed-in panel or the
 * sign-in button. awake() wires the presses, sets the first state and registers for sign-in
 * results, start() then lets PlayGames try an automatic sign-in, and onDestroy() unregisters.
 */
#include "shell/PlayGamesPanel.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Weak.h"
#include "shell/PlayGames.h"

namespace letrario {

void PlayGamesPanel::declare(Fields& f) {
    f.object("panelIsSignIn", panelIsSignIn);
    f.object("buttonSignIn", buttonSignIn);
    f.object("buttonUiSave", buttonUiSave);
}

void PlayGamesPanel::awake() {
    auto wire = [](GameObject* object, void (*action)()) {
        // A scene may lack an object or its Button component; that control is then left unwired.
        if (!object) return;
        if (auto* b = object->getComponent<Button>()) b->onClick().addListener(action);
    };
    wire(buttonSignIn, [] { PlayGames::InicioSesionGooglePlayStatic(); });
    if (panelIsSignIn) {
        wire(panelIsSignIn->find("ButtonLeaderBoard"), [] { PlayGames::showLeaderBoardStatic(); });
        wire(panelIsSignIn->find("ButtonArchievements"), [] { PlayGames::showArchivementsStatic(); });
    }
    if (buttonUiSave) buttonUiSave->setActive(PlayGames::isSaveClound);
    const bool signedIn = PlayGames::services() && PlayGames::services()->isAuthenticated();
    if (panelIsSignIn) panelIsSignIn->setActive(signedIn);
    if (buttonSignIn) buttonSignIn->setActive(!signedIn);
    // The callback is static and can be called after these objects are gone, so it holds weak
    // references and tests them before use.
    Weak<GameObject> panel(panelIsSignIn), signIn(buttonSignIn);
    PlayGames::onSignInChanged = [panel, signIn](bool ok) {
        if (panel) panel->setActive(ok);
        if (signIn) signIn->setActive(!ok);
    };
}

void PlayGamesPanel::start() { PlayGames::start(); }

void PlayGamesPanel::onDestroy() { PlayGames::onSignInChanged = nullptr; }

}  // namespace letrario
