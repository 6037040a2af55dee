/*
 * Ties the services and the world together and drives each frame: input and pending requests are
 * polled first, then the world steps, draws and is presented.
 */
#include "engine/Engine.h"

#include "engine/Backend.h"
#include "engine/Prefs.h"
#include "engine/SettingsStore.h"
#include "engine/UrlOpener.h"

namespace letrario {

// assets_ and web_ read app_, so app_ must be declared before them.
Engine::Engine(Backend& backend, SettingsStore& settings, UrlOpener& urlOpener, ComponentRegistry& registry, AppInfo app)
    : backend_(backend),
      settings_(settings),
      app_(std::move(app)),
      assets_(app_.assetsPath, app_.generatedAssetsPath),
      audio_(backend),
      web_(app_.productName + "/" + app_.version),
      context_({time_, input_, settings, audio_, urlOpener, web_, app_, assets_, screen_, registry, backend}) {
    Prefs::use(&settings_);
    world_ = std::make_unique<World>(context_);
}

Engine::~Engine() {
    // The world uses context_, so it goes first; the commit then includes settings changed during
    // its teardown.
    world_.reset();
    settings_.commit();
    // Leaves a store installed since by someone else in place.
    if (&Prefs::store() == &settings_) Prefs::use(nullptr);
}

void Engine::frame(double seconds) {
    events_.clear();
    backend_.pollEvents(events_);
    context_.urlOpener().poll();
    web_.poll();
    world_->frame(seconds, events_);
    world_->draw(frame_);
    backend_.present(frame_);
    if (context_.quitRequested()) settings_.commit();
}

}  // namespace letrario
