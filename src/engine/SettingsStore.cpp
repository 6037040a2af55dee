/*
 * Keeps settings in a sorted map in memory and mirrors them to one table of an SQLite file.
 * Opening goes through openFile, which checks or converts the table with adoptLayout and fills
 * values_ with loadAll; after that, reads touch memory alone. A write goes to values_ and also to
 * pending_, and commit sends pending_ to the file in one transaction, clearing it only on success.
 * A null db_ marks a store without a file, and readOnly_ makes commit drop the changes instead of
 * writing them.
 */
#include "engine/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/Logs.h"

namespace letrario {
namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with; the kind column tells loadAll how to read it back.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";

// The reverse of kindName. These words are stored in the file, so changing one in only one of the
// two functions makes loadAll ignore the rows that carry it.
std::optional<SettingsStore::Kind> parseKind(std::string_view text) {
    if (text == "int") return SettingsStore::Kind::Int;
    if (text == "float") return SettingsStore::Kind::Float;
    if (text == "text") return SettingsStore::Kind::Text;
    return std::nullopt;
}

// Takes the whole text or nothing: " +42 " gives 42, while "12.5" stops at the point and gives
// nullopt, which lets loadAll try parseReal next. from_chars accepts neither blanks nor a plus
// sign in front, so they are stripped first.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// strtod needs a terminating zero, which a string_view does not promise, hence the copy. It skips
// leading blanks by itself; trailing ones are passed over by hand, and anything after them rejects
// the text. "inf", "nan" and overflowing numbers such as 1e999 fail the isfinite test.
std::optional<double> parseReal(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (s.empty() || end == s.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A real number as the nearest 64-bit integer, out-of-range values at the ends of the range
// (a plain conversion of 1e30 is undefined and came out as any number).
std::int64_t roundToInt64(double d) {
    if (std::isnan(d)) return 0;
    constexpr double kLimit = 9.2e18;  // inside the int64 range, beyond any value the game keeps
    // llround takes halves away from zero, so 12.5 becomes 13 and -12.5 becomes -13.
    return std::llround(std::clamp(d, -kLimit, kLimit));
}

int clampToInt(std::int64_t v) {
    // Saturates instead of wrapping: a stored 3000000000 reads as 2147483647.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a damaged store (and its journal) aside so that nothing in it is lost.
void moveAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path target = file;
    target += ".damaged-" + timestamp();
    // Two stores moved within the same second would get the same name; the loop adds "-1", "-2"
    // and so on until one is free, because a rename can replace an existing file.
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = file;
        target += ".damaged-" + timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
        Logs::device("settings: could not move the damaged store " + file.string() + " aside: " + ec.message());
        return;
    }
    Logs::device("settings: " + file.string() + " is not a usable settings store; kept it as " +
                 target.string() + " and started a fresh one");
    // SQLite finds these companion files by the database name plus the suffix. They follow the
    // store to its new name, so that they stay paired with it and are not taken for part of the
    // fresh store.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            std::filesystem::rename(side, sideTarget, ec);
        }
    }
}

// For statements whose rows are not needed. After a failure the reason can be read from db, but
// only until the next call on it.
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

const char* SettingsStore::kindName(Kind kind) {
    switch (kind) {
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::Text: return "text";
    }
    return "text";
}

// db_ stays null, so commit answers false as long as changes are pending. The constructor is
// private, which rules out make_unique.
std::unique_ptr<SettingsStore> SettingsStore::inMemory() { return std::unique_ptr<SettingsStore>(new SettingsStore()); }

std::unique_ptr<SettingsStore> SettingsStore::openReadOnly(const std::filesystem::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->file_ = file;
    // Must be set before openFile, which chooses the open flags by it and skips the layout
    // conversion.
    store->readOnly_ = true;
    if (!store->openFile(file)) {
        Logs::device("settings: cannot read " + file.string() + "; this run starts from a fresh profile in memory");
    }
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->file_ = file;
    std::error_code ec;
    // SQLite creates a missing file but not its directories. An error here is not checked, since
    // openFile then fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!store->openFile(file)) {
        Logs::device("settings: cannot use " + file.string() + "; this run keeps its settings in memory only");
    }
    return store;
}

SettingsStore::~SettingsStore() {
    // Has to come before closeDb, because commit needs the open handle.
    commit();
    closeDb();
}

void SettingsStore::closeDb() {
    if (db_) sqlite3_close_v2(db_);
    // The null makes a second call do nothing and tells commit that there is no file.
    db_ = nullptr;
}

bool SettingsStore::openFile(const std::filesystem::path& file) {
    // The second round exists for a damaged file: the first one moves it aside, and the next
    // creates a fresh store under the same name. If the move failed, the second round meets the
    // same file again and gives up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            Logs::device(std::string("settings: cannot open ") + file.string() + ": " +
                         (db_ ? sqlite3_errmsg(db_) : "out of memory"));
            // SQLite usually hands out a handle even when opening fails, and it must be closed
            // too.
            closeDb();
            return false;
        }
        // Waits up to two seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
        int err = SQLITE_OK;
        if ((readOnly_ || adoptLayout(err)) && loadAll(err)) {
            exec(db_, "PRAGMA synchronous=FULL");
            return true;
        }
        // Copied now, because the message belongs to the handle that closeDb releases.
        std::string why = sqlite3_errmsg(db_);
        closeDb();
        // loadAll may have stored some rows before it failed; they must not mix with those of a
        // fresh file.
        values_.clear();
        // Only errors that speak of the content count as damage. A busy or unreadable file gives
        // another code, stays where it is, and the store runs from memory.
        bool damaged = err == SQLITE_NOTADB || err == SQLITE_CORRUPT || err == SQLITE_ERROR || err == SQLITE_FORMAT;
        if (!damaged || attempt == 1 || readOnly_) {
            Logs::device("settings: cannot read " + file.string() + ": " + why);
            return false;
        }
        moveAside(file);
    }
    return false;
}

// The file holds the store's own table afterwards: made when missing; when the table has
// another layout (another version's, another program's, a column more or less) its values are
// copied into a new table of the store's layout and the old table is kept in the file under
// another name, so that nothing in it is lost.
bool SettingsStore::adoptLayout(int& sqliteError) {
    std::map<std::string, bool> columns;  // name -> declared NOT NULL
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA table_info(settings)", -1, &st, nullptr) != SQLITE_OK) {
        sqliteError = sqlite3_errcode(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        if (name) columns[name] = sqlite3_column_int(st, 3) != 0;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        sqliteError = sqlite3_errcode(db_);
        return false;
    }
    const std::string version = "PRAGMA user_version = " + std::to_string(kLayoutVersion);
    // table_info gives no rows for a table that does not exist, so an empty map means a new file
    // or one without settings.
    if (columns.empty()) {
        if (exec(db_, kCreateTable) && exec(db_, version.c_str())) return true;
        sqliteError = sqlite3_errcode(db_);
        return false;
    }
    // The column names decide, not the stored user_version, so a table with the right three
    // columns is kept whatever its number.
    const bool ours = columns.size() == 3 && columns.count("key") && columns.count("kind") && columns.count("value");
    if (ours) {
        exec(db_, version.c_str());  // marks a store written before the layout had a number
        return true;
    }
    std::string kept = "settings_kept_" + timestamp();
    std::replace(kept.begin(), kept.end(), '-', '_');
    // Without a kind column the kind follows from the storage class: an integer 5 becomes "int",
    // 0.5 becomes "float", and everything else "text".
    const std::string kind = columns.count("kind") ? "kind"
                             : "CASE typeof(value) WHEN 'integer' THEN 'int' WHEN 'real' THEN 'float' ELSE 'text' END";
    // Rename, creation, copy and version number share one transaction, so a failure at any step
    // leaves the old table in place under its own name.
    std::string sql = "BEGIN IMMEDIATE; ALTER TABLE settings RENAME TO \"" + kept + "\"; " + kCreateTable + "; ";
    if (columns.count("key") && columns.count("value")) {
        sql += "INSERT OR REPLACE INTO settings(key, kind, value) SELECT key, " + kind + ", value FROM \"" + kept +
               "\" WHERE key IS NOT NULL AND value IS NOT NULL; ";
    }
    sql += version + "; COMMIT;";
    if (!exec(db_, sql.c_str())) {
        // Read before the ROLLBACK, which would overwrite the error code. exec stops at the first
        // failing statement and can leave the transaction open.
        sqliteError = sqlite3_errcode(db_);
        exec(db_, "ROLLBACK");
        return false;
    }
    Logs::device("settings: " + file_.string() + " had a settings table of another layout; its values were read into "
                 "the game's own and the old table is kept in the file as " + kept);
    return true;
}

// Reads every row into memory. Rows whose value cannot be read as their kind are
// logged and left in the file untouched.
bool SettingsStore::loadAll(int& sqliteError) {
    // On a read-only file the table may already exist; creating it is then not needed.
    if (!exec(db_, kCreateTable) && sqlite3_errcode(db_) != SQLITE_READONLY) {
        sqliteError = sqlite3_errcode(db_);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &st, nullptr) != SQLITE_OK) {
        sqliteError = sqlite3_errcode(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const char* kindText = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // SQLite allows NULL in a TEXT primary key, so a row may come without a key.
        if (!k) continue;
        std::string key = k;
        auto kind = parseKind(kindText ? kindText : "");
        if (!kind) {
            Logs::device("settings: key '" + key + "' has the unknown kind '" + (kindText ? kindText : "") +
                         "'; it is ignored");
            continue;
        }
        // Asked before the text is fetched, because fetching it may convert the value and the type
        // is then no longer reliable.
        int storage = sqlite3_column_type(st, 2);
        std::string asText = sqlite3_column_text(st, 2) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 2)) : "";
        std::optional<Value> value;
        switch (*kind) {
            case Kind::Int:
                // Tries the exact forms first. A text "12" is parsed as an integer, and "12.5"
                // falls through to parseReal and becomes 13.
                if (storage == SQLITE_INTEGER) value = static_cast<std::int64_t>(sqlite3_column_int64(st, 2));
                else if (storage == SQLITE_FLOAT) value = roundToInt64(sqlite3_column_double(st, 2));
                else if (auto v = parseInteger(asText)) value = *v;
                else if (auto r = parseReal(asText)) value = roundToInt64(*r);
                break;
            case Kind::Float:
                if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) value = sqlite3_column_double(st, 2);
                else if (auto r = parseReal(asText)) value = *r;
                break;
            case Kind::Text:
                value = asText;
                break;
        }
        if (!value) {
            Logs::device("settings: key '" + key + "' holds '" + asText + "', which is not a " + kindName(*kind) +
                         "; it reads as its default");
            continue;
        }
        // Reached only with a value that fits its kind, which lets commit and the getters rely on
        // the variant.
        values_[key] = Entry{*kind, std::move(*value)};
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        sqliteError = sqlite3_errcode(db_);
        return false;
    }
    return true;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<std::int64_t>(&it->second.value)) return clampToInt(*i);
    // Cuts toward zero before converting, so 2.9 reads as 2 and -2.9 as -2, unlike loadAll, which
    // rounds. A huge 1e30 ends as the largest int.
    if (auto* d = std::get_if<double>(&it->second.value)) return clampToInt(roundToInt64(std::trunc(*d)));
    return defaultValue;
}

double SettingsStore::getFloat(const std::string& key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* d = std::get_if<double>(&it->second.value)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&it->second.value)) return static_cast<double>(*i);
    return defaultValue;
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second.value)) return *s;
    return defaultValue;
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<SettingsStore::Kind> SettingsStore::kindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.kind;
}

void SettingsStore::set(const std::string& key, Entry entry) {
    // The copy must come first, since the next line moves entry away. pending_ holds one entry per
    // key, so several writes between commits cost one row, with the last value.
    values_[key] = entry;
    pending_[key] = std::move(entry);
}

void SettingsStore::setInt(const std::string& key, int value) { set(key, Entry{Kind::Int, std::int64_t{value}}); }
void SettingsStore::setFloat(const std::string& key, double value) { set(key, Entry{Kind::Float, value}); }
void SettingsStore::setString(const std::string& key, const std::string& value) { set(key, Entry{Kind::Text, value}); }

void SettingsStore::deleteKey(const std::string& key) {
    values_.erase(key);
    // An empty optional stands for a deletion. It replaces a pending write of the same key, so the
    // old value cannot come back at the next commit.
    pending_[key] = std::nullopt;
}

bool SettingsStore::commit() {
    if (pending_.empty()) return true;
    if (readOnly_) {
        pending_.clear();  // values stay in memory; this copy never writes the file
        return true;
    }
    if (!db_) return false;
    // IMMEDIATE takes the write lock at once, so a conflict with another writer shows up here and
    // not halfway through the changes. Once ok is false, the later steps are skipped.
    bool ok = exec(db_, "BEGIN IMMEDIATE");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                  &put, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, entry] = *it;
        sqlite3_stmt* st = entry ? put : del;
        // A statement that has run must be reset before it can be bound again. Its old bindings
        // survive the reset, but every parameter is bound anew below.
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (entry) {
            // kindName returns string literals, so SQLite may keep the pointer without copying the
            // text.
            sqlite3_bind_text(st, 2, kindName(entry->kind), -1, SQLITE_STATIC);
            if (auto* i = std::get_if<std::int64_t>(&entry->value)) sqlite3_bind_int64(st, 3, *i);
            else if (auto* d = std::get_if<double>(&entry->value)) sqlite3_bind_double(st, 3, *d);
            else {
                const auto& s = std::get<std::string>(entry->value);
                sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    // Both may still be null when an earlier step failed; finalizing null does nothing.
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    ok = ok && exec(db_, "COMMIT");
    if (!ok) {
        std::string why = sqlite3_errmsg(db_);
        exec(db_, "ROLLBACK");
        // commit runs often, so only the first failure in a row is logged. pending_ is left whole,
        // and the next call tries all of it again.
        if (!lastCommitFailed_) {
            Logs::device("settings: could not save to " + file_.string() + " (" + why +
                         "); the game keeps the values in memory and tries again");
        }
        lastCommitFailed_ = true;
        return false;
    }
    if (lastCommitFailed_) Logs::device("settings: saving to " + file_.string() + " works again");
    lastCommitFailed_ = false;
    pending_.clear();
    return true;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    // The map is sorted by key, and so is the result.
    for (const auto& [key, entry] : values_) out.push_back(key);
    return out;
}

}  // namespace letrario
