// The key-value settings store: one SQLite file, values kept in memory and committed in batches.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace letrario {

// Every value lives in memory and every write changes memory at once; commit()
// writes the changes made since the last commit in one transaction. The engine
// commits once per frame and before quitting, so a crash loses at most the
// current frame. When the file cannot be written (read-only, full disk) the
// failure is logged and the game goes on with the values in memory; the changes
// stay pending and are tried again at the next commit.
class SettingsStore {
public:
    enum class Kind { Int, Float, Text };
    using Value = std::variant<std::int64_t, double, std::string>;

    // Opens (or creates) the store file. A file that is not a usable store is
    // moved aside with a timestamped name and a fresh store starts; a file that
    // cannot be opened at all gives a store that lives in memory only.
    // A table of another layout (another version's, another program's) is converted: its
    // values are read into the store's own table and the old table stays in the file under
    // another name. The layout is marked with PRAGMA user_version.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    // Reads the store file and never writes it: changes live in memory for the run (a second
    // copy of the game on a profile that another copy is using).
    static std::unique_ptr<SettingsStore> openReadOnly(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> inMemory();
    static constexpr int kLayoutVersion = 1;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads answer the default when the key is missing or holds text where a
    // number is asked for (or the reverse); int and float convert to each other.
    int getInt(const std::string& key, int defaultValue = 0) const;
    double getFloat(const std::string& key, double defaultValue = 0.0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;
    std::optional<Kind> kindOf(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    // Every key held, in order (to copy a whole profile).
    std::vector<std::string> keys() const;

    // Writes the pending changes in one transaction. True when nothing is pending afterwards.
    bool commit();
    bool hasPendingChanges() const { return !pending_.empty(); }
    // True while changes reach the file; false for a memory-only store or after a failed commit.
    bool isPersistent() const { return db_ != nullptr && !lastCommitFailed_ && !readOnly_; }
    const std::filesystem::path& file() const { return file_; }

    static const char* kindName(Kind kind);

private:
    struct Entry {
        Kind kind;
        Value value;
    };
    SettingsStore() = default;
    bool openFile(const std::filesystem::path& file);
    bool loadAll(int& sqliteError);
    bool adoptLayout(int& sqliteError);
    void set(const std::string& key, Entry entry);
    void closeDb();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Entry> values_;
    std::map<std::string, std::optional<Entry>> pending_;
    bool lastCommitFailed_ = false;
    bool readOnly_ = false;
};

}  // namespace letrario
