/*
 * Collects what the program knows about itself into one AppInfo: build constants, the platform
 * picked by the preprocessor, the device language, and the two folders the caller hands in.
 * generatedAssetsPath is not filled here and stays empty.
 */
#include "engine/AppInfo.h"

#include <cstdlib>

#include "BuildConfig.h"
#include "engine/DeviceLocale.h"

namespace letrario {

AppInfo AppInfo::forThisBuild(std::filesystem::path assets, std::filesystem::path data) {
    AppInfo info;
    info.identifier = std::string(build::kAppIdentifier);
    info.productName = std::string(build::kProductName);
    info.version = std::string(build::kVersion);
    info.company = std::string(build::kCompanyName);
#if defined(__ANDROID__)
    info.platform = "Android";
#elif defined(__APPLE__)
    info.platform = "OSX";
#elif defined(_WIN32)
    info.platform = "Windows";
#else
    info.platform = "Linux";
#endif
    info.deviceLanguage = DeviceLocale::language();
    info.assetsPath = std::move(assets);
    info.persistentDataPath = std::move(data);
    return info;
}

std::filesystem::path AppInfo::defaultDataFolder() {
    // A variable that is set but empty counts as unset. With neither variable usable, the result
    // is relative, so it depends on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "letrario";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "letrario";
    }
    return std::filesystem::path(".letrario");
}

}  // namespace letrario
