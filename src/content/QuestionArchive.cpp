/*
 * Builds the packaged question databases and unpacks them again. writeArchive has writeDatabase
 * create a temporary SQLite file from the source rows, stores it in a zip under the content's
 * name, and renames the finished zip into place. extractMember goes the other way, copying one
 * member out of a zip. Both write to a ".part" file beside the target first, so a failure on the
 * way leaves an existing target as it was. Failures are thrown as std::runtime_error after the
 * open handles are released.
 */
#include "content/QuestionArchive.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include "content/StringUtil.h"

namespace letrario {
namespace {

// SQLITE_DONE also counts as success, since that is what a finished INSERT step returns. The
// message is read from the connection, so this must run before the connection closes.
void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
    }
}

// The suffix is added to the full name, so ES.zip becomes ES.zip.part in the same folder, where a
// rename need not cross file systems.
std::filesystem::path partPath(const std::filesystem::path& target) {
    std::filesystem::path part = target;
    part += ".part";
    return part;
}

}  // namespace

void QuestionArchive::writeDatabase(const std::vector<SourceRow>& rows, const std::filesystem::path& database) {
    std::error_code ec;
    // An old file would already hold the table and make CREATE TABLE fail.
    std::filesystem::remove(database, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still return a handle, which carries the error text and must be
        // closed; it is null only when memory ran out.
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + database.string() + ": " + why);
    }
    sqlite3_stmt* insert = nullptr;
    try {
        // The BEGIN here pairs with the COMMIT after the indexes, so the inserts form one
        // transaction instead of one disk commit per row.
        check(db, sqlite3_exec(db,
                               "CREATE TABLE Voltamot(tema INTEGER, lletra INTEGER, nivell INTEGER, nivellt INTEGER, "
                               "nivellkids INTEGER, paraula TEXT, \"desc\" TEXT, pordre TEXT, mida INTEGER);"
                               "BEGIN;",
                               nullptr, nullptr, nullptr),
              "create table");
        check(db,
              sqlite3_prepare_v2(db,
                                 "INSERT INTO Voltamot(tema, lletra, nivell, nivellt, nivellkids, paraula, \"desc\", "
                                 "pordre, mida) VALUES(?1, ?2, ?3, 0, ?4, ?5, ?6, ?7, ?8)",
                                 -1, &insert, nullptr),
              "prepare insert");
        for (const auto& row : rows) {
            std::string paraula = StringUtil::EncryptUsernamePassword(row.answer);
            std::string desc = StringUtil::EncryptUsernamePassword(row.clue);
            // The sorted letters and the length are taken from the clear answer and stored
            // unencrypted, because the draws match on them in SQL.
            std::string pordre = QuestionSources::pordreOf(row.answer);
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            sqlite3_reset(insert);
            sqlite3_bind_int(insert, 1, row.tema);
            sqlite3_bind_int(insert, 2, row.lletra);
            sqlite3_bind_int(insert, 3, row.nivell);
            sqlite3_bind_int(insert, 4, row.nivellkids);
            sqlite3_bind_text(insert, 5, paraula.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, desc.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, pordre.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 8, QuestionSources::midaOf(row.answer));
            check(db, sqlite3_step(insert), "insert");
        }
        sqlite3_finalize(insert);
        // Nulled so that the catch block does not finalize it twice; finalizing null does nothing.
        insert = nullptr;
        // An index for each draw's condition, so that a draw's cost barely grows with the bank:
        // letter, theme and level (the numbered roscos of both series, the random ones and the
        // duel by their prefix), the sorted letters (Escalera), the length with the sorted letters
        // (Letra, whose letters are then matched inside the index), the theme
        // (CocoLoco).
        check(db, sqlite3_exec(db,
                               "CREATE INDEX Voltamot_lletra_tema_nivell ON Voltamot(lletra, tema, nivell);"
                               "CREATE INDEX Voltamot_lletra_tema_nivellkids ON Voltamot(lletra, tema, nivellkids);"
                               "CREATE INDEX Voltamot_pordre ON Voltamot(pordre);"
                               "CREATE INDEX Voltamot_mida ON Voltamot(mida, nivellkids, pordre);"
                               "CREATE INDEX Voltamot_tema ON Voltamot(tema, nivellkids);"
                               "COMMIT;",
                               nullptr, nullptr, nullptr),
              "commit");
    } catch (...) {
        // The statement goes first, since sqlite3_close refuses a connection that still has one.
        // Closing then rolls back the open transaction.
        sqlite3_finalize(insert);
        sqlite3_close(db);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK) throw std::runtime_error("cannot close " + database.string());
}

void QuestionArchive::writeArchive(const std::vector<SourceRow>& rows, const std::string& content,
                                   const std::filesystem::path& archive) {
    std::error_code ec;
    if (archive.has_parent_path()) std::filesystem::create_directories(archive.parent_path(), ec);
    // For ES this is ES.rar.build, in the archive's own folder.
    std::filesystem::path database = archive.parent_path() / (content + ".rar.build");
    std::filesystem::path part = partPath(archive);
    writeDatabase(rows, database);
    std::filesystem::remove(part, ec);
    int zerr = 0;
    zip_t* zip = zip_open(part.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
    if (!zip) throw std::runtime_error("cannot create " + part.string());
    // This only names the file: libzip reads it during zip_close, so the database must stay until
    // then.
    zip_source_t* source = zip_source_file(zip, database.c_str(), 0, -1);
    if (!source || zip_file_add(zip, (content + ".rar").c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        std::string why = zip_strerror(zip);
        // The zip owns the source once it is added; after a failed add it is still ours to free.
        if (source) zip_source_free(source);
        zip_discard(zip);
        throw std::runtime_error("cannot add the database to " + part.string() + ": " + why);
    }
    if (zip_close(zip) != 0) {
        std::string why = zip_strerror(zip);
        // A failed zip_close leaves the handle open, so it must be discarded. The reason is copied
        // first, as its text belongs to the handle.
        zip_discard(zip);
        throw std::runtime_error("cannot write " + part.string() + ": " + why);
    }
    std::filesystem::remove(database, ec);
    std::filesystem::rename(part, archive, ec);
    if (ec) throw std::runtime_error("cannot move " + part.string() + " into place: " + ec.message());
}

void QuestionArchive::extractMember(const std::filesystem::path& archive, const std::string& member,
                                    const std::filesystem::path& target) {
    int zerr = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!zip) {
        zip_error_t error;
        // Without a handle there is nothing to ask for the error, so the text is made from the
        // code.
        zip_error_init_with_code(&error, zerr);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot open the archive " + archive.string() + ": " + why);
    }
    zip_file_t* file = zip_fopen(zip, member.c_str(), 0);
    if (!file) {
        std::string why = zip_strerror(zip);
        zip_discard(zip);
        throw std::runtime_error("the archive " + archive.string() + " has no readable " + member + ": " + why);
    }
    std::filesystem::path part = partPath(target);
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) {
        zip_fclose(file);
        zip_discard(zip);
        throw std::runtime_error("cannot write " + part.string());
    }
    // Copying in 64 KiB pieces keeps memory use the same for a member of any size.
    char buffer[64 * 1024];
    zip_int64_t n;
    bool ok = true;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
        if (std::fwrite(buffer, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            ok = false;
            break;
        }
    }
    if (n < 0) ok = false;  // a damaged entry (bad CRC or data) fails the read
    // In these three lines the call stands before && ok so that it runs even after an earlier
    // failure; otherwise the file could stay open. fflush must precede fsync, which does not see
    // data still in the stdio buffer.
    ok = std::fflush(out) == 0 && ok;
    ok = fsync(fileno(out)) == 0 && ok;  // on disk before it is renamed into place
    ok = std::fclose(out) == 0 && ok;
    zip_fclose(file);
    zip_discard(zip);
    std::error_code ec;
    if (!ok) {
        // An incomplete file is removed and the old target is left alone.
        std::filesystem::remove(part, ec);
        throw std::runtime_error("extracting " + member + " from " + archive.string() +
                                 " failed (damaged archive or full disk)");
    }
    std::filesystem::rename(part, target, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        throw std::runtime_error("cannot move " + part.string() + " into place");
    }
}

}  // namespace letrario
