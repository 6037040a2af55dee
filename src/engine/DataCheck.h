// Loads every scene and template of a resources folder and lists what is wrong with them.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace letrario {

class ComponentRegistry;

class DataCheck {
public:
    struct Report {
        int scenes = 0;
        int templates = 0;
        // "scenes/Main.json:12: unknown setting ..."
        std::vector<std::string> errors;
    };
    // Builds each file as the game would, without running any component.
    // `generated` holds what the build makes (sounds); it may be empty.
    static Report run(const std::filesystem::path& resources, const std::filesystem::path& generated,
                      const ComponentRegistry& registry);
};

}  // namespace letrario
