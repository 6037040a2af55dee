#include "content/DataBaseAccess.h"

#include <sqlite3.h>

#include "content/QuerysBDD.h"
#include "content/QuestionArchive.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/World.h"

#include <ctime>
#include "settings/PrefKeys.h"

namespace letrario {
namespace {

std::filesystem::path persistentFolder = ".";
std::filesystem::path packagedFolder = ".";
sqlite3* connection = nullptr;
std::filesystem::path connectionPath;
// The content whose install failed, and on which screen: it is tried again on the next one.
std::string failedContent;
int failedScreen = -1;

// The screen being shown; -1 without one (tools, tests of the store alone), where every draw
// may try again.
int currentScreen() {
    const World* world = World::current();
    return world ? world->sceneLoads() : -1;
}

const char* const kContents[] = {"ES", "FR", "EN"};

}  // namespace

void DataBaseAccess::setFolders(const std::filesystem::path& persistentData, const std::filesystem::path& packagedAssets) {
    closeConnection();
    failedContent.clear();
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

// Usable means what the draws need: a file holding the question table with every column they
// read, and at least one question in it.
bool DataBaseAccess::isUsable(const std::filesystem::path& database) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(database, ec)) return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "SELECT tema, lletra, nivell, nivellt, nivellkids, paraula, \"desc\", pordre, mida "
                                  "FROM Voltamot LIMIT 1",
                                  -1, &st, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

// A damaged database file is ours to replace; anything else under that name (a folder, say)
// is moved aside rather than deleted.
void DataBaseAccess::setAside(const std::filesystem::path& database) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(database, ec) || std::filesystem::is_symlink(database, ec)) {
        std::filesystem::remove(database, ec);
        if (!ec) return;
    }
    if (!std::filesystem::exists(database, ec)) return;
    const auto aside = database.string() + ".damaged-" + std::to_string(std::time(nullptr));
    std::filesystem::rename(database, aside, ec);
    if (ec) Logs::device("cannot move " + database.string() + " aside: " + ec.message());
    else Logs::device("moved " + database.string() + " aside as " + aside);
}

// Extracts the packaged archive through a temporary file, so an install cut short never
// leaves a file that a later run takes for an installed database.
bool DataBaseAccess::install(const std::string& content, std::string& why) {
    Logs::device("Database not in Persistent path");
    std::filesystem::path target = installPath(content);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    try {
        QuestionArchive::extractMember(archivePath(content), content + ".rar", target);
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    if (!isUsable(target)) {
        why = "the packaged " + content + ".rar holds no usable questions";
        setAside(target);
        return false;
    }
    Logs::device("Database written");
    return true;
}

sqlite3* DataBaseAccess::installFailed(const std::string& content, const std::string& why) {
    failedContent = content;
    failedScreen = currentScreen();
    Logs::device("question database not installed: " + why + "; this screen has no " + content +
                 " questions, the next screen tries again");
    if (onInstallFailed) onInstallFailed();
    return nullptr;
}

sqlite3* DataBaseAccess::getConnection() {
    releaseReset();
    const std::string content = QuerysBDD::getName();
    const std::filesystem::path path = installPath(content);
    std::error_code ec;
    if (connection && connectionPath == path && std::filesystem::exists(path, ec)) return connection;
    closeConnection();
    // One attempt per screen: the other draws of a screen whose install failed give up at once.
    if (failedContent == content && failedScreen >= 0 && failedScreen == currentScreen()) return nullptr;
    if (!isUsable(path)) {
        if (std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec)) {
            Logs::device("the question database " + path.string() +
                         " is damaged or of another layout (no question table, columns or rows); installing it again");
            setAside(path);
        }
        std::string why;
        if (!install(content, why)) return installFailed(content, why);
    }
    failedContent.clear();
    // The questions are only read: a read-only connection cannot change the installed file.
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string why = std::string("cannot open it: ") + sqlite3_errmsg(connection);
        closeConnection();
        return installFailed(content, why);
    }
    connectionPath = path;
    return connection;
}

}  // namespace letrario
