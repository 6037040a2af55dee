/*
 * Runs each scene, then each template, through one SceneLoader and appends the errors of each
 * result to a single report, so errors reported for one file do not keep the next from being
 * checked.
 */
#include "engine/DataCheck.h"

#include "engine/Assets.h"
#include "engine/SceneLoader.h"

namespace letrario {

DataCheck::Report DataCheck::run(const std::filesystem::path& resources, const std::filesystem::path& generated,
                                 const ComponentRegistry& registry) {
    Report report;
    Assets assets(resources, generated);
    SceneLoader loader(registry, assets);
    for (const auto& name : assets.sceneNames()) {
        // Counted before loading, so files with errors are in the total.
        ++report.scenes;
        auto result = loader.loadScene(name);
        report.errors.insert(report.errors.end(), result.errors.begin(), result.errors.end());
    }
    for (const auto& name : assets.templateNames()) {
        ++report.templates;
        auto result = loader.loadTemplate(name);
        report.errors.insert(report.errors.end(), result.errors.begin(), result.errors.end());
    }
    return report;
}

}  // namespace letrario
