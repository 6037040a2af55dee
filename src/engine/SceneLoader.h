// Builds object trees from scene and template files, reporting every error with file and line.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DataNode.h"
#include "engine/GameObject.h"

namespace letrario {

class Assets;
class ComponentRegistry;

// A file holds {"objects": [object, ...]} (a template: exactly one object). An object is
//   {"name": "Panel", "tag": "Toast", "active": true,
//    "rect": {"anchor": "stretch", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//             "pos": [0, 0], "size": [100, 100], "scale": [1, 1], "rotation": 0},
//    "components": [{"type": "Text", "text": "Hola", "size": 40, "color": "#1e2a38"}],
//    "children": [object, ...]}
// or {"template": "Name", ...} to place a copy of a template there, whose name, tag, active
// flag and rect may be given again and which may take more components and children.
// References to objects are paths from the top of their own file. Anchor presets: center,
// top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight, stretch,
// stretchHorizontal, stretchVertical, stretchTop, stretchBottom.
// Errors do not stop the build: a bad value keeps its default, an unknown component or a
// missing reference is left out, and the message says where ("scenes/Main.json:12: ...").
class SceneLoader {
public:
    struct Result {
        std::vector<std::unique_ptr<GameObject>> objects;
        std::vector<std::string> errors;
        // False when the file is missing or not JSON: there is nothing to show.
        bool readable = false;
    };

    SceneLoader(const ComponentRegistry& registry, const Assets& assets) : registry_(registry), assets_(assets) {}

    Result loadScene(const std::string& name);
    Result loadTemplate(const std::string& name);
    // Builds from data already read; `file` names it in messages.
    Result build(const DataNode& data, const std::string& file, bool isTemplate);
    // Reads and parses a file; on failure nothing, and `error` says "file:line: why".
    static std::optional<DataNode> readFile(const std::filesystem::path& path, const std::string& shownName,
                                            std::string& error);

private:
    friend class SceneUnit;
    Result loadFile(const std::filesystem::path& path, const std::string& shownName, bool isTemplate);
    // Parsed templates, kept for later copies.
    const DataNode* templateData(const std::string& name, std::string& error);

    const ComponentRegistry& registry_;
    const Assets& assets_;
    std::map<std::string, std::shared_ptr<DataNode>> templates_;
    std::vector<std::string> expanding_;
};

}  // namespace letrario
