/*
 * Turns the settings store into a JSON document and back. An export lists each key with its kind
 * and value and swaps the finished text into place by a rename. An import runs in strict order:
 * read, check and gather into a map, save the present profile aside, empty the store, write the
 * gathered values, commit. Until the emptying starts, a failed step returns false with a message
 * in error and leaves the store as it was.
 */
#include "progress/ProfileFile.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/Logs.h"
#include "engine/SettingsStore.h"

namespace letrario {
namespace {
using nlohmann::json;

struct Value {
    SettingsStore::Kind kind;
    json value;
};

bool readFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writeFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, as some systems refuse to rename an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message has to be built before remove(), which overwrites ec with its own result.
        error = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
}  // namespace

std::string ProfileFile::toJson(const SettingsStore& store) {
    json values = json::object();
    for (const std::string& key : store.keys()) {
        const auto kind = store.kindOf(key);
        if (!kind) continue;
        json entry;
        // The kind is written beside the value because a JSON number alone doesn't say whether it
        // was an Int or a Float, and the import needs it to choose the setter.
        entry["kind"] = SettingsStore::kindName(*kind);
        switch (*kind) {
            case SettingsStore::Kind::Int: entry["value"] = store.getInt(key); break;
            case SettingsStore::Kind::Float: entry["value"] = store.getFloat(key); break;
            case SettingsStore::Kind::Text: entry["value"] = store.getString(key); break;
        }
        values[key] = entry;
    }
    json doc;
    doc["format"] = "letrario-profile";
    doc["version"] = kVersion;
    doc["settings"] = values;
    return doc.dump(1);
}

bool ProfileFile::exportTo(const SettingsStore& store, const std::filesystem::path& file, std::string& error) {
    return writeFile(file, toJson(store), error);
}

bool ProfileFile::importFrom(SettingsStore& store, const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!readFile(file, text)) {
        error = "no profile file at " + file.string();
        Logs::warn("profile import: " + error);
        return false;
    }
    // Everything is checked and gathered first; the store changes only when all of it is sound.
    std::map<std::string, Value> values;
    try {
        const json doc = json::parse(text);
        if (!doc.is_object() || doc.value("format", "") != "letrario-profile") throw std::runtime_error("not a profile file");
        // contains() comes first because doc is const, and operator[] on a const json must not be
        // given an absent key.
        if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"].get<int>() != kVersion)
            throw std::runtime_error("a profile of another version");
        if (!doc.contains("settings") || !doc["settings"].is_object()) throw std::runtime_error("no settings in the file");
        for (const auto& [key, entry] : doc["settings"].items()) {
            if (key.empty() || !entry.is_object() || !entry.contains("kind") || !entry.contains("value"))
                throw std::runtime_error("a damaged entry \"" + key + "\"");
            const std::string kind = entry["kind"].is_string() ? entry["kind"].get<std::string>() : "";
            const json& v = entry["value"];
            // An Int must be a JSON integer, so 3.0 is refused, while a Float also takes a plain
            // 3. An unknown kind, or a value that doesn't match its kind, rejects the whole file.
            if (kind == SettingsStore::kindName(SettingsStore::Kind::Int) && v.is_number_integer())
                values[key] = {SettingsStore::Kind::Int, v};
            else if (kind == SettingsStore::kindName(SettingsStore::Kind::Float) && v.is_number())
                values[key] = {SettingsStore::Kind::Float, v};
            else if (kind == SettingsStore::kindName(SettingsStore::Kind::Text) && v.is_string())
                values[key] = {SettingsStore::Kind::Text, v};
            else
                throw std::runtime_error("a damaged entry \"" + key + "\"");
        }
    } catch (const std::exception& e) {
        error = e.what();
        Logs::warn("profile import: " + file.string() + ": " + error + "; the profile is left as it was");
        return false;
    }
    // The profile being replaced goes beside the file first, so an import can be undone by hand.
    const std::filesystem::path aside = file.parent_path() / kBeforeImportName;
    // The new values are already in memory, so importing the set-aside file itself works too: it
    // is overwritten with the present profile while its old contents go into the store.
    if (!exportTo(store, aside, error)) {
        Logs::warn("profile import: the current profile could not be kept aside (" + error + "); nothing imported");
        return false;
    }
    // Keys the file doesn't mention must go as well, or the result would be a mixture of two
    // profiles.
    for (const std::string& key : store.keys()) store.deleteKey(key);
    for (const auto& [key, v] : values) {
        switch (v.kind) {
            case SettingsStore::Kind::Int: store.setInt(key, static_cast<int>(v.value.get<std::int64_t>())); break;
            case SettingsStore::Kind::Float: store.setFloat(key, v.value.get<double>()); break;
            case SettingsStore::Kind::Text: store.setString(key, v.value.get<std::string>()); break;
        }
    }
    store.commit();
    Logs::info("profile import: " + std::to_string(values.size()) + " values read from " + file.string());
    return true;
}

}  // namespace letrario
