// Installs the question database of the current content language and keeps the connection to it.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;

namespace letrario {

class DataBaseAccess {
public:
    // The game's persistent-data folder (where ES.rar... are installed) and packaged-assets folder
    // (where ES.zip... ship). Set once at start-up.
    static void setFolders(const std::filesystem::path& persistentData, const std::filesystem::path& packagedAssets);

    // The open connection to the current content's database, installing it first when needed;
    // nullptr when it cannot be installed (logged once, with a notice to the player through
    // onInstallFailed). An installed file the draws cannot use (another layout, no questions,
    // not a database) is installed again. A failed install is tried once per screen: the draws
    // of the same screen get nullptr at once, the next screen tries again. The connection is
    // read-only, stays open for the run and is reopened when the content language changes.
    static sqlite3* getConnection();
    // Shows the player that the questions could not be installed (set by the game's shell).
    static inline std::function<void()> onInstallFailed;
    static void closeConnection();

    static bool isDeleteBDD();
    static void saveDeleteDBB(bool isDelete);

    static void savePreguntaActual(const std::string& pregunta);
    static std::string getPreguntaActual();
    static std::string getPreguntaActual2();

    static std::filesystem::path installPath(const std::string& content);
    static std::filesystem::path archivePath(const std::string& content);

private:
    static bool install(const std::string& content, std::string& why);
    static bool isUsable(const std::filesystem::path& database);
    static void setAside(const std::filesystem::path& database);
    static sqlite3* installFailed(const std::string& content, const std::string& why);
    static void releaseReset();
};

}  // namespace letrario
