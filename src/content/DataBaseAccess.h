// Installs the question database of the current content language and keeps the connection to it.
#pragma once
#include <filesystem>
#include <string>

struct sqlite3;

namespace letrario {

class DataBaseAccess {
public:
    // The game's persistent-data folder (where ES.rar... are installed) and packaged-assets folder
    // (where ES.zip... ship). Set once at start-up.
    static void setFolders(const std::filesystem::path& persistentData, const std::filesystem::path& packagedAssets);

    // The open connection to the current content's database, installing it first when needed;
    // nullptr when it cannot be installed (logged). The connection stays open for the run and is
    // reopened when the content language changes.
    static sqlite3* getConnection();
    static void closeConnection();

    static bool isDeleteBDD();
    static void saveDeleteDBB(bool isDelete);

    static void savePreguntaActual(const std::string& pregunta);
    static std::string getPreguntaActual();
    static std::string getPreguntaActual2();

    static std::filesystem::path installPath(const std::string& content);
    static std::filesystem::path archivePath(const std::string& content);

private:
    static bool install(const std::string& content);
    static bool isUsable(const std::filesystem::path& database);
    static void releaseReset();
};

}  // namespace letrario
