// The packaged resources by name: scenes, templates, pictures, sounds and other files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace letrario {

// Layout of a resources folder:
//   scenes/<Name>.json      templates/<Name>.json
//   pictures/<name>.png or .svg     sounds/<name>.wav or .ogg
// Files the build makes (the sound effects) live in a second folder of the same layout,
// searched after the first.
class Assets {
public:
    explicit Assets(std::filesystem::path root, std::filesystem::path generated = {})
        : root_(std::move(root)), generated_(std::move(generated)) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path scenePath(const std::string& name) const;
    std::filesystem::path templatePath(const std::string& name) const;
    // The file of a picture or sound, or nothing when there is none.
    std::optional<std::filesystem::path> picturePath(const std::string& name) const;
    std::optional<std::filesystem::path> soundPath(const std::string& name) const;
    bool hasPicture(const std::string& name) const { return memory_.count(name) || picturePath(name).has_value(); }
    // Pictures that arrive while the game runs (a downloaded one), as the bytes of a PNG file;
    // they are drawn under their name like the packaged ones. A name once given keeps its
    // picture: a new picture takes a new name.
    void addMemoryPicture(const std::string& name, std::vector<std::uint8_t> png);
    const std::vector<std::uint8_t>* memoryPicture(const std::string& name) const;
    bool hasSound(const std::string& name) const { return soundPath(name).has_value(); }
    bool hasTemplate(const std::string& name) const;
    // Names of every scene or template, sorted.
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;
    // A file below the root as text; nothing when it cannot be read.
    std::optional<std::string> readText(const std::filesystem::path& relative) const;

    // A resource name is a plain file name: no folders, no "..", nothing hidden.
    static bool isPlainName(const std::string& name);

private:
    std::vector<std::string> namesIn(const char* folder) const;
    std::optional<std::filesystem::path> firstOf(const char* folder, const std::string& name,
                                                 std::initializer_list<const char*> extensions) const;
    std::optional<std::filesystem::path> lookUp(const char* folder, const std::string& name,
                                                std::initializer_list<const char*> extensions) const;
    mutable std::map<std::string, std::optional<std::filesystem::path>> found_;
    std::map<std::string, std::vector<std::uint8_t>> memory_;
    std::filesystem::path root_;
    std::filesystem::path generated_;
};

}  // namespace letrario
