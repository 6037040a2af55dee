// The one object that hands the engine's services to components (reached with context()).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace letrario {

struct AppInfo;
class Assets;
class Audio;
class Backend;
class ComponentRegistry;
class GameTime;
class Input;
class Screen;
class SettingsStore;
class TextMeasurer;
class UrlOpener;
class WebClient;
class World;
struct Bitmap;

class EngineContext {
public:
    struct Services {
        GameTime& time;
        Input& input;
        SettingsStore& settings;
        Audio& audio;
        UrlOpener& urlOpener;
        WebClient& web;
        const AppInfo& app;
        Assets& assets;
        Screen& screen;
        ComponentRegistry& registry;
        Backend& backend;
    };

    explicit EngineContext(Services services) : s_(services) {}

    GameTime& time() const { return s_.time; }
    Input& input() const { return s_.input; }
    SettingsStore& settings() const { return s_.settings; }
    Audio& audio() const { return s_.audio; }
    UrlOpener& urlOpener() const { return s_.urlOpener; }
    // Web requests, answered between frames.
    WebClient& web() const { return s_.web; }
    const AppInfo& app() const { return s_.app; }
    Assets& assets() const { return s_.assets; }
    Screen& screen() const { return s_.screen; }
    ComponentRegistry& registry() const { return s_.registry; }
    const TextMeasurer& textMeasurer() const;
    // The platform itself, for the engine's own use (drawing, capture).
    Backend& backend() const { return s_.backend; }
    World& world() const { return *world_; }
    void setWorld(World* world) { world_ = world; }

    // Asks the game to end after this frame (the settings store is committed first).
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The last frame drawn, as pixels or as a PNG file.
    bool captureScreen(Bitmap& out) const;
    bool captureScreen(const std::filesystem::path& file) const;
    // A picture that arrived while the game runs (PNG bytes), drawn from now on under `name`.
    void addMemoryPicture(const std::string& name, const std::vector<std::uint8_t>& png) const;
    // Keeps the display awake (or lets it sleep again) and records the timeout on the screen.
    void setSleepTimeout(int seconds) const;

private:
    Services s_;
    World* world_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace letrario
