/*
 * Points the game's global helpers, such as links, clipboard, toasts, speech and scene changes, at
 * one running engine and window. The constructor installs callbacks that capture this object, and
 * the destructor clears them again. The shell must therefore be built before screens use the
 * helpers and destroyed before the engine and the window.
 */
#include "app/GameShell.h"

#include "content/DataBaseAccess.h"
#include "engine/AppInfo.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/Screen.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "localisation/Idioma.h"
#include "settings/GameSettings.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "shell/SpeechService.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"

namespace letrario {

GameShell::GameShell(Engine& engine, SdlBackend& backend)
    : engine_(engine), backend_(backend), speech_(std::make_unique<SpeechService>()),
      services_(std::make_unique<LocalGameServices>()) {
    const AppInfo& app = engine.context().app();
    DataBaseAccess::setFolders(app.persistentDataPath, app.generatedAssetsPath);
    Idioma::setResourcesFolder(app.assetsPath);
    Util::openUrl = [this](const std::string& url) { return engine_.context().urlOpener().open(url); };
    Util::setClipboard = [this](const std::string& text) { return backend_.setClipboard(text); };
    Util::toast = [this](const std::string& text, double seconds) { Util::replaceToast(engine_.world(), text, seconds); };
    // Util::toast is looked up when the failure happens, so this shows its message through the
    // callback set just above.
    DataBaseAccess::onInstallFailed = [] { Util::toast(Idioma::getText("questions_not_installed"), 4.0); };
    engine_.context().urlOpener().onLateFailure = [](const std::string& url) { Util::openFailed(url); };
    speech_->setAudioAvailable(backend.hasAudio());
    // The window is lent a stream that speech_ owns, so it has to be detached before speech_ is
    // destroyed.
    backend.attachStream(&speech_->stream());
    TextToSpeechQuira::useService(speech_.get());
    GameSettings::apply();
    services_->openScene = [this](const std::string& scene) { engine_.world().loadScene(scene); };
    SelfVoicing::attach(engine_.world());
    PlayGames::use(services_.get());
}

// The body runs before the members are destroyed, so the helpers and the window let go of the
// services while these still exist.
GameShell::~GameShell() {
    PlayGames::use(nullptr);
    TextToSpeechQuira::useService(nullptr);
    backend_.attachStream(nullptr);
    Util::openUrl = nullptr;
    Util::setClipboard = nullptr;
    Util::toast = nullptr;
    DataBaseAccess::onInstallFailed = nullptr;
    engine_.context().urlOpener().onLateFailure = nullptr;
    DataBaseAccess::closeConnection();
}

void GameShell::setForeground(bool foreground) {
    backend_.setSoundPaused(!foreground);
    engine_.context().screen().setInForeground(foreground);
}

}  // namespace letrario
