// The game on the real window backend, offscreen at a phone's size: for tests that look at pixels.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GameComponents.h"
#include "engine/AppInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/UrlOpener.h"
#include "engine/sdl/SdlBackend.h"
#include "localisation/Idioma.h"

namespace letrario::test {

// The engine is built from the members declared before it. Being last, it is destroyed first,
// while they still exist, so the order of the members matters.
struct OffscreenGame {
    // The comma expression runs prepareDrivers() before the backend is constructed, so the driver
    // variables are already set by then.
    OffscreenGame(const std::filesystem::path& resources, const std::filesystem::path& data, int width, int height)
        : backend((prepareDrivers(), options(resources, width, height))), settings(SettingsStore::inMemory()) {
        registerGameComponents(registry);
        AppInfo app = AppInfo::forThisBuild(resources, data);
        app.generatedAssetsPath = LETRARIO_BUILD_ASSETS;
        engine = std::make_unique<Engine>(backend, *settings, urls, registry, app);
        Idioma::setResourcesFolder(resources);
    }
    // Frames of 1/60 s adding up to `seconds`.
    void frames(double seconds) {
        // A part of a frame counts as a whole one: 0.02 s runs two frames, and zero runs none.
        for (double t = 0; t < seconds; t += 1.0 / 60) engine->frame(1.0 / 60);
    }

    SdlBackend backend;
    std::unique_ptr<SettingsStore> settings;
    RecordingUrlOpener urls;
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;

private:
    static void prepareDrivers() {
        // The final 0 keeps a value already in the environment, so a run can choose another driver
        // from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    static SdlBackend::Options options(const std::filesystem::path& resources, int width, int height) {
        SdlBackend::Options o;
        o.width = width;
        o.height = height;
        o.hidden = true;
        o.resources = resources;
        o.generated = LETRARIO_BUILD_ASSETS;
        return o;
    }
};

}  // namespace letrario::test
