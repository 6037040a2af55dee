// Runs the engine without a window on a virtual clock, as tests and tools drive it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NullBackend.h"
#include "engine/SettingsStore.h"
#include "engine/UrlOpener.h"

namespace letrario {

class Text;

// A test registers its own component types, loads a real scene from a resources folder,
// advances frames or seconds, clicks, drags and types, and reads widgets and settings:
//     HeadlessDriver d("tests/engine/data");
//     d.loadScene("ClickCounter");
//     d.click("Canvas/Button");
//     EXPECT_EQ(d.text("Canvas/Label"), "1");
// Paths are from the top of the scene and reach inactive objects too. Every input operation
// runs the frames it needs; frames are 1/60 s of virtual time unless given otherwise.
class HeadlessDriver {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // The settings store lives in memory, or in `settingsFile` when one is given.
    explicit HeadlessDriver(std::filesystem::path resources, Vec2 window = {720, 1280},
                            const std::filesystem::path& settingsFile = {});
    ~HeadlessDriver();

    ComponentRegistry& registry() { return registry_; }
    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    EngineContext& context() { return engine_->context(); }
    NullBackend& backend() { return backend_; }
    RecordingUrlOpener& urls() { return urls_; }
    SettingsStore& settings() { return *settings_; }

    // Loads a scene now; false (and a log line) when it cannot be read.
    bool loadScene(const std::string& name);
    void advanceFrames(int frames = 1, double frameSeconds = kFrame);
    // Frames of at most 1/60 s that add up to exactly `seconds`.
    void advanceSeconds(double seconds);

    GameObject* find(const std::string& path) const;
    template <class T>
    T* component(const std::string& path) const {
        GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    // The text shown at a path: its Text, its input field's text, or the first Text inside it
    // (a button's label). "" when there is none.
    std::string text(const std::string& path) const;
    bool isActive(const std::string& path) const;

    // A press and release at the centre of the object, in one frame. True when the pointer
    // landed on that object (or something inside it) rather than on whatever covers it.
    bool click(const std::string& path);
    bool pointerDown(const std::string& path);
    bool pointerUp(const std::string& path);
    // Press on one object, move over a few frames, release over the other.
    bool drag(const std::string& fromPath, const std::string& toPath, int steps = 5);
    // Text typed on the keyboard, in one frame.
    void type(const std::string& utf8);
    // A key going down and up, in one frame.
    void pressKey(Key key, bool shift = false);
    void setWindowSize(Vec2 size) { backend_.setWindowSize(size); }
    // The window's pixel at the centre of an object (for pointer events of one's own).
    Vec2 screenPointOf(const GameObject& object);

    bool screenshot(const std::filesystem::path& file);

private:
    bool reaches(const GameObject& target, Vec2 pixel);
    GameObject* pointTarget(const std::string& path, Vec2& pixel);

    NullBackend backend_;
    RecordingUrlOpener urls_;
    std::unique_ptr<SettingsStore> settings_;
    ComponentRegistry registry_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace letrario
