// The whole profile (every value of the settings store) as one JSON file, to move a player's
// progress to another machine. An import is checked whole before anything changes, and the
// profile it replaces is first saved beside it.
#pragma once
#include <filesystem>
#include <string>

namespace letrario {

class SettingsStore;

class ProfileFile {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kFileName = "letrario-profile.json";
    // The old profile, kept aside by an import.
    static constexpr const char* kBeforeImportName = "letrario-profile-before-import.json";

    static std::string toJson(const SettingsStore& store);
    // Writes the file (through a temporary one, so a failed write leaves no half file).
    static bool exportTo(const SettingsStore& store, const std::filesystem::path& file, std::string& error);
    // Replaces every value of the store by the file's; false, with the store untouched, when
    // the file is missing, damaged or of another version.
    static bool importFrom(SettingsStore& store, const std::filesystem::path& file, std::string& error);
};

}  // namespace letrario
