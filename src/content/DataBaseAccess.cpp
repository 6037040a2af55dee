#include "content/DataBaseAccess.h"

#include <sqlite3.h>

#include "content/QuerysBDD.h"
#include "content/QuestionArchive.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "settings/PrefKeys.h"

namespace letrario {
namespace {

std::filesystem::path persistentFolder = ".";
std::filesystem::path packagedFolder = ".";
sqlite3* connection = nullptr;
std::filesystem::path connectionPath;

const char* const kContents[] = {"ES", "FR", "EN"};

}  // namespace

void DataBaseAccess::setFolders(const std::filesystem::path& persistentData, const std::filesystem::path& packagedAssets) {
    closeConnection();
    persistentFolder = persistentData;
    packagedFolder = packagedAssets;
}

std::filesystem::path DataBaseAccess::installPath(const std::string& content) { return persistentFolder / (content + ".rar"); }

std::filesystem::path DataBaseAccess::archivePath(const std::string& content) { return packagedFolder / (content + ".zip"); }

bool DataBaseAccess::isDeleteBDD() { return Prefs::getInt(PrefKeys::deleteDBB, 0) == 0; }

void DataBaseAccess::saveDeleteDBB(bool isDelete) { Prefs::setInt(PrefKeys::deleteDBB, isDelete ? 1 : 0); }

void DataBaseAccess::savePreguntaActual(const std::string& pregunta) {
    Prefs::setString(PrefKeys::questionActual2, getPreguntaActual());
    Prefs::setString(PrefKeys::questionActual, pregunta);
}

std::string DataBaseAccess::getPreguntaActual() { return Prefs::getString(PrefKeys::questionActual, ""); }

std::string DataBaseAccess::getPreguntaActual2() { return Prefs::getString(PrefKeys::questionActual2, ""); }

void DataBaseAccess::closeConnection() {
    // Statements first, so the database file is really closed (a release reset deletes it).
    QuerysBDD::forgetStatements();
    if (connection) sqlite3_close_v2(connection);
    connection = nullptr;
    connectionPath.clear();
}

// A new content release replaces every installed database, not only the current language's,
// so that a later switch of language cannot open an old release.
void DataBaseAccess::releaseReset() {
    if (!isDeleteBDD()) return;
    closeConnection();
    std::error_code ec;
    for (const char* content : kContents) std::filesystem::remove(installPath(content), ec);
    saveDeleteDBB(true);
}

bool DataBaseAccess::isUsable(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM Voltamot", -1, &st, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

// Extracts the packaged archive through a temporary file, so an install cut short never
// leaves a file that a later run takes for an installed database.
bool DataBaseAccess::install(const std::string& content) {
    Logs::device("Database not in Persistent path");
    std::filesystem::path target = installPath(content);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    try {
        QuestionArchive::extractMember(archivePath(content), content + ".rar", target);
    } catch (const std::exception& e) {
        Logs::device(std::string("question database not installed: ") + e.what());
        return false;
    }
    Logs::device("Database written");
    return true;
}

sqlite3* DataBaseAccess::getConnection() {
    releaseReset();
    const std::string content = QuerysBDD::getName();
    const std::filesystem::path path = installPath(content);
    std::error_code ec;
    if (connection && connectionPath == path && std::filesystem::exists(path, ec)) return connection;
    closeConnection();
    // A damaged installed file is removed and installed again, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!std::filesystem::exists(path, ec) && !install(content)) return nullptr;
        if (isUsable(path)) break;
        Logs::device("the question database " + path.string() + " is damaged (not a database, or no questions); " +
                     (attempt == 0 ? "installing it again" : "giving up"));
        std::filesystem::remove(path, ec);
        if (attempt == 1) return nullptr;
    }
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Logs::device("cannot open the question database " + path.string() + ": " + sqlite3_errmsg(connection));
        closeConnection();
        return nullptr;
    }
    connectionPath = path;
    return connection;
}

}  // namespace letrario
