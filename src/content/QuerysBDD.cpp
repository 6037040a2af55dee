/*
 * Draws questions at random from the Voltamot table for the game modes. Each draw builds a
 * condition with bound values, collects the matching rowids, picks among them and reads the chosen
 * row; the clue is then saved as the current question. Prepared statements are cached per
 * connection, and forgetStatements must run before that connection closes. The random generator,
 * the statement cache, the duel's record and the Letra word list are shared static state without
 * locking, so calls from several threads need outside coordination.
 */
#include "content/QuerysBDD.h"

#include <algorithm>
#include <map>
#include <set>
#include <random>
#include <variant>

#include <sqlite3.h>

#include "content/DataBaseAccess.h"
#include "engine/Logs.h"
#include "engine/Utf8.h"
#include "localisation/Idioma.h"
#include "settings/TemesPref.h"

namespace letrario {
namespace {

using Param = std::variant<int, std::string>;

// A where clause with its bound values; values never become part of the SQL text.
struct Condition {
    std::string where;
    // One value for each ? in where, in the same order.
    std::vector<Param> params;
};

// One generator serves all draws, so a single seed call makes the whole sequence repeatable.
std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

constexpr const char* kColumns = "tema, lletra, nivell, nivellt, nivellkids, paraula, \"desc\", pordre, mida";

// Prepared statements of the open connection, kept for the run; a new connection starts afresh.
class StatementCache {
public:
    ~StatementCache() { clear(); }
    sqlite3_stmt* get(sqlite3* db, const std::string& sql) {
        // Statements belong to the connection that prepared them. The test compares addresses, and
        // a new connection may get the address of a closed one, which is why the cache must be
        // emptied before closing.
        if (db != db_) {
            clear();
            db_ = db;
        }
        auto it = statements_.find(sql);
        if (it != statements_.end()) {
            // A cached statement still holds its last position and values; both are cleared before
            // new values are bound.
            sqlite3_reset(it->second);
            sqlite3_clear_bindings(it->second);
            return it->second;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            Logs::error("question query failed: " + std::string(sqlite3_errmsg(db)));
            return nullptr;
        }
        statements_[sql] = st;
        return st;
    }
    void clear() {
        for (auto& [sql, st] : statements_) sqlite3_finalize(st);
        statements_.clear();
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

StatementCache& statements() {
    static StatementCache cache;
    return cache;
}

sqlite3_stmt* prepare(sqlite3* db, const std::string& sql, const Condition& c) {
    sqlite3_stmt* st = statements().get(db, sql);
    if (!st) return nullptr;
    for (size_t i = 0; i < c.params.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0.
        int index = static_cast<int>(i) + 1;
        if (auto* n = std::get_if<int>(&c.params[i])) sqlite3_bind_int(st, index, *n);
        else {
            const auto& s = std::get<std::string>(c.params[i]);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the cached statement does not depend
            // on the caller's string.
            sqlite3_bind_text(st, index, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    return st;
}

// The rows matching a condition, in the table's natural order: one pass over the table
// gives both the count and the row to read, which is then fetched by its rowid.
std::vector<sqlite3_int64> candidates(sqlite3* db, const Condition& c) {
    std::vector<sqlite3_int64> ids;
    sqlite3_stmt* st = prepare(db, "SELECT rowid FROM Voltamot WHERE " + c.where, c);
    if (!st) return ids;
    while (sqlite3_step(st) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(st, 0));
    // Resetting ends the read; a statement left in mid-read would keep its lock on the database.
    sqlite3_reset(st);
    return ids;
}

std::string columnText(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    // A NULL column gives a null pointer, which must not reach std::string.
    return t ? reinterpret_cast<const char*>(t) : "";
}

std::optional<Voltamot> rowById(sqlite3* db, sqlite3_int64 id) {
    // The empty condition binds nothing here: Param holds int, while a rowid needs 64 bits and is
    // bound separately below.
    sqlite3_stmt* st = prepare(db, std::string("SELECT ") + kColumns + " FROM Voltamot WHERE rowid = ?", {"", {}});
    if (!st) return std::nullopt;
    sqlite3_bind_int64(st, 1, id);
    std::optional<Voltamot> out;
    if (sqlite3_step(st) == SQLITE_ROW) {
        Voltamot v;
        v.tema = sqlite3_column_int(st, 0);
        v.lletra = sqlite3_column_int(st, 1);
        v.nivell = sqlite3_column_int(st, 2);
        v.nivellt = sqlite3_column_int(st, 3);
        v.nivellkids = sqlite3_column_int(st, 4);
        v.paraula = columnText(st, 5);
        v.desc = columnText(st, 6);
        v.pordre = columnText(st, 7);
        v.mida = sqlite3_column_int(st, 8);
        out = std::move(v);
    }
    sqlite3_reset(st);
    return out;
}

// The candidates in random order: each tried once, so a redraw always ends.
std::vector<sqlite3_int64> shuffled(std::vector<sqlite3_int64> ids) {
    std::shuffle(ids.begin(), ids.end(), rng());
    return ids;
}

void remember(const Voltamot& v) {
    // Failing to save the clue is logged and the draw still succeeds.
    try {
        DataBaseAccess::savePreguntaActual(v.getDescripcio());
    } catch (const std::exception& e) {
        Logs::exception(e);
    }
}

// Count, pick one uniformly, read it, remember its clue.
std::optional<Voltamot> draw(const Condition& c) {
    sqlite3* db = DataBaseAccess::getConnection();
    if (!db) return std::nullopt;
    auto ids = candidates(db, c);
    if (ids.empty()) {
        Logs::warn("no question where " + c.where);
        return std::nullopt;
    }
    // Both ends are included, hence size() - 1; the empty case has already returned, so this
    // cannot wrap.
    std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
    auto v = rowById(db, ids[pick(rng())]);
    if (v) remember(*v);
    return v;
}

bool isSpanish() { return Idioma::getIdioma() == Idioma::SPANISH; }

std::string mainAnswer(const Voltamot& v) {
    try {
        return v.getParaulaUnica();
    } catch (const std::exception& e) {
        Logs::exception(e);
        return std::string();
    }
}

}  // namespace

void QuerysBDD::seed(std::uint32_t value) { rng().seed(value); }

QuerysBDD::Batch::Batch() {
    sqlite3* db = DataBaseAccess::getConnection();
    // Autocommit is on only outside a transaction. A Batch made inside another therefore does not
    // begin one, and leaves the commit to the outer Batch.
    began_ = db && sqlite3_get_autocommit(db) && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

QuerysBDD::Batch::~Batch() {
    if (!began_) return;
    sqlite3* db = DataBaseAccess::getConnection();
    // The transaction may have ended meanwhile, for example with a new connection, so it is
    // checked again before COMMIT.
    if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void QuerysBDD::forgetStatements() { statements().clear(); }

std::string QuerysBDD::getName(const std::string& idioma) {
    if (idioma == Idioma::SPANISH || idioma == Idioma::CATALAN) return "ES";
    if (idioma == Idioma::FRENCH) return "FR";
    return "EN";
}

std::string QuerysBDD::getName() { return getName(Idioma::getIdioma()); }

std::optional<Voltamot> QuerysBDD::GetQuestionRosco(int lletra) {
    int tema = TemesPref::getTema();
    int rosco = TemesPref::getRosco();
    // Below 1 means no fixed choice: no theme draws the letter from all themes, and a theme
    // without a rosco draws from the whole theme. With theme 3 and rosco 2, the timed Spanish game
    // matches nivellkids = 2 and the other games nivell = 2.
    if (tema < 1) return draw({"lletra = ? AND nivellkids >= 0", {lletra}});
    if (rosco < 1) return draw({"lletra = ? AND tema = ? AND nivellkids >= 0", {lletra, tema}});
    if (TemesPref::isTimeRosco() && isSpanish()) return draw({"lletra = ? AND tema = ? AND nivellkids = ?", {lletra, tema, rosco}});
    return draw({"lletra = ? AND tema = ? AND nivell = ?", {lletra, tema, rosco}});
}

namespace {

// The clues one duel has given: a letter's questions come each once (and a word given under
// two themes once) before any comes again.
struct DuelDraws {
    int lletra = -1;
    std::string content;
    std::set<sqlite3_int64> rows;
    std::set<std::string> answers;
    sqlite3_int64 last = -1;
};

DuelDraws& duelDraws() {
    static DuelDraws draws;
    return draws;
}

}  // namespace

void QuerysBDD::newDuel() { duelDraws() = DuelDraws{}; }

std::optional<Voltamot> QuerysBDD::GetQuestionDuelo(int lletra) {
    const Condition c = isSpanish() ? Condition{"lletra = ? AND nivellkids >= 0", {lletra}} : Condition{"lletra = ?", {lletra}};
    sqlite3* db = DataBaseAccess::getConnection();
    if (!db) return std::nullopt;
    DuelDraws& d = duelDraws();
    // The record covers one letter of one content database; a change of either starts it again.
    if (d.lletra != lletra || d.content != getName()) {
        d = DuelDraws{};
        d.lletra = lletra;
        d.content = getName();
    }
    const auto ids = candidates(db, c);
    if (ids.empty()) {
        Logs::warn("no question where " + c.where);
        return std::nullopt;
    }
    // Round 0 looks for a row not yet given. If none is left, the record shrinks to the last row
    // and round 1 tries again: with questions A and B given in that order, the third draw gives A.
    for (int round = 0; round < 2; ++round) {
        for (sqlite3_int64 id : shuffled(ids)) {
            if (d.rows.count(id)) continue;
            auto v = rowById(db, id);
            if (!v) continue;
            // The row is marked before its answer is compared, so a second clue for a word already
            // given is passed over for the rest of the round.
            d.rows.insert(id);
            if (!d.answers.insert(Voltamot::clearTextStatic(mainAnswer(*v))).second) continue;
            d.last = id;
            remember(*v);
            return v;
        }
        // Every question of the letter has been given: a new round, not opening with the last one.
        d.rows = {d.last};
        d.answers.clear();
    }
    // A letter of one question gives it again.
    auto v = rowById(db, d.last >= 0 ? d.last : ids.front());
    if (v) remember(*v);
    return v;
}

std::optional<Voltamot> QuerysBDD::GetQuestionLetra(const std::string& lletra1, const std::string& lletra2, int llargada,
                                                    int posicio) {
    // Position 0 opens a new length group, so words of the group before may come again.
    if (posicio == 0) wordsUseds.clear();
    sqlite3* db = DataBaseAccess::getConnection();
    if (!db) return std::nullopt;
    // pordre holds the sorted letters of the answer, so both letters may stand anywhere in the
    // word.
    Condition c{"pordre LIKE '%' || ? || '%' AND pordre LIKE '%' || ? || '%' AND mida = ? AND nivellkids >= 0",
                {lletra1, lletra2, llargada}};
    // Trying the candidates in shuffled order gives a random unused word and ends after one pass
    // when they are all used.
    for (sqlite3_int64 id : shuffled(candidates(db, c))) {
        auto v = rowById(db, id);
        if (!v) continue;
        std::string word = mainAnswer(*v);
        if (std::find(wordsUseds.begin(), wordsUseds.end(), word) != wordsUseds.end()) {
            Logs::debug("repetida!");
            continue;
        }
        remember(*v);
        wordsUseds.push_back(word);
        return v;
    }
    Logs::warn("no unused Letra word for " + lletra1 + lletra2 + " of " + std::to_string(llargada) + " letters");
    return std::nullopt;
}

// Answers with the same sorted letters share a pordre, so the draw may give any of those anagrams.
std::optional<Voltamot> QuerysBDD::GetQuestionEscalera(const std::string& pordre) {
    return draw({"pordre = ? AND nivellkids >= 0", {pordre}});
}

std::optional<std::string> QuerysBDD::GetQuestionCocoLoco(int tema) {
    sqlite3* db = DataBaseAccess::getConnection();
    if (!db) return std::nullopt;
    Condition c = isSpanish() ? Condition{"tema = ? AND nivellkids >= 0", {tema}} : Condition{"tema = ?", {tema}};
    for (sqlite3_int64 id : shuffled(candidates(db, c))) {
        auto v = rowById(db, id);
        if (!v) continue;
        remember(*v);
        std::string word = mainAnswer(*v);
        // utf8::length is used because size() would count an accented letter as two bytes.
        if (!word.empty() && utf8::length(word) <= 11) return word;
    }
    Logs::warn("no CocoLoco word of at most 11 letters in theme " + std::to_string(tema));
    return std::nullopt;
}

}  // namespace letrario
