// Facts about the application: identifier, product name, version, company, platform, folders.
#pragma once
#include <filesystem>
#include <string>

namespace letrario {

struct AppInfo {
    std::string identifier;
    std::string productName;
    std::string version;
    std::string company;
    // "Linux", "Android", "iPhone", "OSX", "Windows".
    std::string platform;
    // Two-letter code of the device's language, "" when it names none.
    std::string deviceLanguage;
    // Where the settings store and other files the game writes live.
    std::filesystem::path persistentDataPath;
    // The packaged resources (scenes, templates, pictures, texts).
    std::filesystem::path assetsPath;
    // What the build makes beside them (sound effects, question archives); may be empty.
    std::filesystem::path generatedAssetsPath;

    // The facts of this build, the platform it was built for and the device's language.
    static AppInfo forThisBuild(std::filesystem::path assets, std::filesystem::path data);
    // $XDG_DATA_HOME/letrario, or ~/.local/share/letrario.
    static std::filesystem::path defaultDataFolder();
};

}  // namespace letrario
