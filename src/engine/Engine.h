// The engine put together: services, context and world over one backend; runs frames.
#pragma once
#include <memory>

#include "engine/AppInfo.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/EngineContext.h"
#include "engine/GameTime.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/WebClient.h"
#include "engine/World.h"

namespace letrario {

class Backend;
class ComponentRegistry;
class SettingsStore;
class UrlOpener;

// While an engine lives, Prefs reads and writes its settings store.
class Engine {
public:
    Engine(Backend& backend, SettingsStore& settings, UrlOpener& urlOpener, ComponentRegistry& registry, AppInfo app);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return *world_; }
    EngineContext& context() { return context_; }
    const DrawList& lastFrame() const { return frame_; }

    // One frame of `seconds`: the backend's events, the world's phases, drawing.
    void frame(double seconds);
    // False once quit() was asked for.
    bool running() const { return !context_.quitRequested(); }

private:
    Backend& backend_;
    SettingsStore& settings_;
    AppInfo app_;
    Assets assets_;
    GameTime time_;
    Input input_;
    Screen screen_;
    Audio audio_;
    WebClient web_;
    EngineContext context_;
    std::unique_ptr<World> world_;
    DrawList frame_;
    std::vector<InputEvent> events_;
};

}  // namespace letrario
