/*
 * Turns resource names into files under a main folder and an optional generated one, and holds
 * pictures that arrive at run time in memory. Picture and sound lookups go through firstOf(),
 * which remembers the answer, to lookUp(), which asks the disk. Templates, name lists and texts
 * are read from the main folder alone and are not remembered.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace letrario {

bool Assets::isPlainName(const std::string& name) {
    // The empty test must come first, since front() on an empty string is undefined. Refusing a
    // leading dot covers both ".." and hidden files.
    if (name.empty() || name.front() == '.') return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

void Assets::addMemoryPicture(const std::string& name, std::vector<std::uint8_t> png) {
    // emplace() leaves an existing entry alone, so a second picture under the same name is
    // dropped. Entries are never erased and map nodes do not move, so pointers from
    // memoryPicture() last as long as this object.
    memory_.emplace(name, std::move(png));
}

const std::vector<std::uint8_t>* Assets::memoryPicture(const std::string& name) const {
    auto it = memory_.find(name);
    return it == memory_.end() ? nullptr : &it->second;
}

std::filesystem::path Assets::scenePath(const std::string& name) const { return root_ / "scenes" / (name + ".json"); }

std::filesystem::path Assets::templatePath(const std::string& name) const {
    return root_ / "templates" / (name + ".json");
}

// The shipped pictures and sounds do not change while the game runs, so each name is looked up on
// disk once; a screen that copies a template many times would otherwise ask again for every copy.
std::optional<std::filesystem::path> Assets::firstOf(const char* folder, const std::string& name,
                                                     std::initializer_list<const char*> extensions) const {
    // The folder is part of the key, so a picture and a sound of the same name stay apart:
    // "pictures/star" and "sounds/star". The extensions are not, so each folder must be asked with
    // one fixed list.
    const std::string key = std::string(folder) + '/' + name;
    if (auto it = found_.find(key); it != found_.end()) return it->second;
    auto path = lookUp(folder, name, extensions);
    // A miss is stored too, as nullopt, so a file that appears later under that name is not
    // noticed.
    found_[key] = path;
    return path;
}

std::optional<std::filesystem::path> Assets::lookUp(const char* folder, const std::string& name,
                                                    std::initializer_list<const char*> extensions) const {
    if (!isPlainName(name)) return std::nullopt;
    std::error_code ec;
    // The folder outranks the extension: an .svg in the main folder wins over a .png in the
    // generated one.
    for (const auto* base : {&root_, &generated_}) {
        if (base->empty()) continue;
        for (const char* ext : extensions) {
            auto p = *base / folder / (name + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Assets::picturePath(const std::string& name) const {
    return firstOf("pictures", name, {".png", ".svg"});
}

std::optional<std::filesystem::path> Assets::soundPath(const std::string& name) const {
    return firstOf("sounds", name, {".wav", ".ogg"});
}

bool Assets::hasTemplate(const std::string& name) const {
    std::error_code ec;
    return isPlainName(name) && std::filesystem::is_regular_file(templatePath(name), ec);
}

std::vector<std::string> Assets::namesIn(const char* folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec, which ends the loop at once and gives an empty list.
    for (std::filesystem::directory_iterator it(root_ / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") names.push_back(it->path().stem().string());
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Assets::sceneNames() const { return namesIn("scenes"); }
std::vector<std::string> Assets::templateNames() const { return namesIn("templates"); }

std::optional<std::string> Assets::readText(const std::filesystem::path& relative) const {
    // Binary mode keeps line endings as they are in the file. An empty file gives an empty string,
    // not nullopt.
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace letrario
