// The settings store on a file it did not write: the first byte chooses how the input becomes
// the file (its raw bytes, or rows put into the game's layout, a key-value layout or a layout
// with an extra NOT NULL column). Opening never fails, every value read is in range, and what
// the game writes afterwards is read back unchanged by the next run, beside what was there.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/SettingsStore.h"

using namespace letrario;

namespace {

// Chosen once at start-up by LLVMFuzzerInitialize; each input then works in a fresh subfolder "p"
// of it.
std::filesystem::path folder;

// Reads the input front to back; runs dry into zeros and empty texts.
class Bytes {
public:
    // Keeps the pointer and copies nothing, so the input must outlive the reader.
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string text() {
        std::size_t n = byte();
        // The length byte asks for up to 255 bytes and is cut to what remains: with 2 bytes left,
        // a length of 200 yields a 2-byte text. at_ therefore never passes size_, and the
        // subtraction cannot wrap.
        n = std::min(n, size_ - std::min(at_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }
    std::int64_t integer() {
        std::uint64_t v = 0;
        // The first byte read ends up highest, and a dry input fills the low end with zeros: a
        // lone last byte 1 gives 2 to the power 56. Shifting an unsigned value keeps overflow
        // defined.
        for (int i = 0; i < 8; ++i) v = v << 8 | byte();
        return static_cast<std::int64_t>(v);
    }
    // Takes the eight bytes as the bit pattern of a double, so infinities, NaN and subnormals can
    // come out as well as ordinary numbers.
    double real() {
        const std::int64_t bits = integer();
        double d;
        static_assert(sizeof d == sizeof bits);
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    std::string rest() const {
        return at_ < size_ ? std::string(reinterpret_cast<const char*>(data_ + at_), size_ - at_) : std::string();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void run(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Rows of fuzzed keys, kinds and values (of any SQLite type) in one of three layouts.
void writeRows(const std::filesystem::path& file, int layout, Bytes& in, std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // A failed open can still leave a handle that has to be released; closing a null one does
        // nothing.
        sqlite3_close(db);
        return;
    }
    static const char* const layouts[] = {
        "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)",
        "CREATE TABLE settings(key TEXT, value)",
        "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL, owner TEXT NOT NULL)",
    };
    // Indexed by layout in step with the table above. The key-value insert skips ?2, yet its
    // highest parameter is 3, so the same three binds suit every statement. That table has no
    // primary key, so a repeated key adds a second row there, where the others replace the first.
    static const char* const inserts[] = {
        "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)",
        "INSERT INTO settings(key, value) VALUES(?1, ?3)",
        "INSERT OR REPLACE INTO settings(key, kind, value, owner) VALUES(?1, ?2, ?3, 'x')",
    };
    static const char* const kinds[] = {"int", "float", "text", "INT", "", "blob"};
    run(db, layouts[layout]);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, inserts[layout], -1, &st, nullptr) == SQLITE_OK) {
        // Each pass consumes at least the byte in how, so the loop ends even when the key and
        // value come out empty.
        while (!in.empty()) {
            const std::uint8_t how = in.byte();
            const std::string key = in.text();
            keys.push_back(key);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, kinds[how % std::size(kinds)], -1, SQLITE_STATIC);
            // One byte picks kind and value type independently, so the two may disagree: 20 gives
            // kind 20 % 6 = 2, "text", and type 20 / 6 % 4 = 3, a blob.
            switch (how / std::size(kinds) % 4) {
                case 0: sqlite3_bind_int64(st, 3, in.integer()); break;
                case 1: sqlite3_bind_double(st, 3, in.real()); break;
                case 2: {
                    const std::string value = in.text();
                    sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                    break;
                }
                default: {
                    const std::string value = in.text();
                    sqlite3_bind_blob(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                }
            }
            // The result is ignored because a row may be refused: SQLite turns a bound NaN into
            // NULL, which a NOT NULL column rejects. The key stays in keys and is looked up all
            // the same.
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

struct Seen {
    std::optional<SettingsStore::Kind> kind;
    int asInt;
    double asFloat;
    std::string asText;
    bool operator==(const Seen&) const = default;
};

Seen look(const SettingsStore& store, const std::string& key) {
    // The fallbacks are finite, so a key without a value passes the check below.
    Seen s{store.kindOf(key), store.getInt(key, -7), store.getFloat(key, -7.5), store.getString(key, "none")};
    fuzz::require(std::isfinite(s.asFloat) || s.kind == SettingsStore::Kind::Float, "only a real reads as not finite");
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    std::string pattern = (std::filesystem::temp_directory_path() / "letrario-fuzz-store-XXXXXX").string();
    // mkdtemp replaces the X's in place, which gives each fuzzing process a folder of its own.
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(folder / "p", ec);
    std::filesystem::create_directories(folder / "p");
    const std::filesystem::path file = folder / "p" / "settings.db";

    Bytes in(data, size);
    // Values 0 to 2 index the arrays in writeRows and 3 means raw bytes, so 3 must not reach that
    // function. An empty input gives 0: a table without rows.
    const int layout = in.byte() % 4;
    std::vector<std::string> keys;
    if (layout == 3) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the store opens it. keys stays empty, leaving just the three written values to
        // check.
        std::ofstream(file, std::ios::binary) << in.rest();
    } else {
        writeRows(file, layout, in, keys);
    }

    const std::string written = "fuzz written";
    std::vector<Seen> before;
    {
        auto store = SettingsStore::open(file);
        // Looked up before the writes, one entry per key in the same order, so that before[i]
        // belongs to keys[i] further down.
        for (const std::string& key : keys) before.push_back(look(*store, key));
        store->setInt("fuzz.int", 2147483647);
        // A quarter is exact in binary, so the later comparison can use ==.
        store->setFloat("fuzz.float", -0.25);
        store->setString("fuzz.text", written);
        if (!store->commit()) return 0;  // a file that cannot take writes keeps its values in memory
    }
    // The first store went out of scope with the block above, so these values have to come from
    // the file.
    auto again = SettingsStore::open(file);
    fuzz::require(again->getInt("fuzz.int") == 2147483647, "a written int reads back");
    fuzz::require(again->getFloat("fuzz.float") == -0.25, "a written real reads back");
    fuzz::require(again->getString("fuzz.text") == written, "a written text reads back");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An input key such as "fuzz.int" may have been overwritten by the writes above, so its
        // earlier reading no longer has to hold.
        if (keys[i].rfind("fuzz.", 0) == 0) continue;
        fuzz::require(look(*again, keys[i]) == before[i], "what was read before the write is read the same after it");
    }
    return 0;
}
