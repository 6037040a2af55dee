/*
 * Reads the question tables from tab-separated text and checks them before they are packed.
 * loadFolder passes each valid file to parse, which turns lines into rows and records the lines it
 * cannot use; check then runs a table of single-row checks and a table of whole-set checks over
 * the rows. Problems are gathered as issues with a severity, a file and a line instead of being
 * thrown, so one run shows many of them. The whole-set checks apply the same filters as the draws
 * of the game modes. pordreOf and midaOf supply the derived letter key and length used by the
 * checks.
 */
#include "content/QuestionSources.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "content/GameControlPrefs.h"
#include "content/LadderSearch.h"
#include "content/VariablesTemes.h"
#include "content/Voltamot.h"
#include "engine/Utf8.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

using Report = std::vector<ContentIssue>;

// Clues naming another answer of their rosco, clues given twice and short extra alternatives:
// errors, so that a slip stops the build.
constexpr ContentIssue::Severity kCrossRowSeverity = ContentIssue::Severity::Error;

void error(Report& r, const SourceRow& row, std::string message) {
    r.push_back({ContentIssue::Severity::Error, row.file, row.line, std::move(message)});
}

void warning(Report& r, const SourceRow& row, std::string message) {
    r.push_back({ContentIssue::Severity::Warning, row.file, row.line, std::move(message)});
}

void warning(Report& r, std::string where, std::string message) {
    r.push_back({ContentIssue::Severity::Warning, std::move(where), 0, std::move(message)});
}

bool isLetter(char32_t c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= 'Z') return true;
    // From U+00C0 up to U+1FFF everything counts as a letter except the signs × and ÷, so ñ and é
    // pass while digits, spaces and apostrophes split words.
    return c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7;
}

// Splits at # and keeps empty parts, so that they can be reported: "tele#" gives "tele" and "".
// The result has at least one element, and element 0 is the main answer.
std::vector<std::u32string> alternativesOf(const std::string& answer) {
    std::vector<std::u32string> out;
    std::u32string current;
    for (char32_t c : utf8::decode(answer)) {
        if (c == U'#') {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(current);
    return out;
}

// Without a # the search gives npos, and substr then returns the whole answer.
std::string mainAnswer(const std::string& answer) { return answer.substr(0, answer.find('#')); }

// The words of a normalised text, split at everything that is not a letter.
std::vector<std::u32string> wordsOf(const std::u32string& text) {
    std::vector<std::u32string> words;
    std::u32string current;
    for (char32_t c : text) {
        if (isLetter(c)) {
            current += c;
        } else if (!current.empty()) {
            words.push_back(current);
            current.clear();
        }
    }
    // The last word has no separator after it and is added here.
    if (!current.empty()) words.push_back(current);
    return words;
}

// The same word, or one the plural of the other: "ruedas" names "rueda" (and "rueda" names
// "ruedas"), "luces" names "luz", "berries" names "berry", "jeux" names "jeu". Words under three
// letters must match exactly, so "a" is not named by "as".
bool sameWordOrPlural(const std::u32string& clueWord, const std::u32string& answerWord) {
    if (clueWord == answerWord) return true;
    auto plural = [](const std::u32string& shorter, const std::u32string& longer) {
        // The length test also makes sure that shorter is not empty before its last letter is used
        // below.
        if (shorter.size() < 3 || longer.size() <= shorter.size()) return false;
        std::u32string_view rest(longer);
        if (rest.substr(0, shorter.size()) == shorter) {
            rest.remove_prefix(shorter.size());
            return rest == U"s" || rest == U"es" || rest == U"x";
        }
        // luz → luces, berry → berries
        const std::u32string stem = shorter.substr(0, shorter.size() - 1);
        // For "luz" and "luces" the stem is "lu" and the remainder "ces", accepted because the
        // shorter word ends in z.
        if (rest.substr(0, stem.size()) != stem) return false;
        rest.remove_prefix(stem.size());
        return (shorter.back() == U'z' && rest == U"ces") || (shorter.back() == U'y' && rest == U"ies");
    };
    return plural(answerWord, clueWord) || plural(clueWord, answerWord);
}

bool containsSequence(const std::vector<std::u32string>& words, const std::vector<std::u32string>& phrase) {
    // An empty phrase would match everywhere, so an alternative without letters is taken as not
    // named.
    if (phrase.empty() || phrase.size() > words.size()) return false;
    for (size_t i = 0; i + phrase.size() <= words.size(); ++i) {
        // Whole words are compared in order: "rueda grande" is found in "una rueda grande" at
        // position 1, but not in "grande rueda".
        if (std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<long>(i), sameWordOrPlural)) return true;
    }
    return false;
}

std::optional<int> parseInt(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole cell must be a number. "12a", " 5", an empty cell and a value too big for int give
    // nothing, while "-1" is accepted.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// --- checks of one row ------------------------------------------------------------

void checkNotEmpty(const SourceRow& row, const std::string&, Report& r) {
    if (TextUtil::trim(row.answer).empty()) error(r, row, "empty answer");
    if (TextUtil::trim(row.clue).empty()) error(r, row, "empty clue");
}

void checkLetterInAlphabet(const SourceRow& row, const std::string& content, Report& r) {
    // parse stores 0 when the letter is not in the alphabet; the later checks by letter skip such
    // rows.
    if (row.lletra == 0) error(r, row, "letter '" + row.letter + "' is not in the " + content + " alphabet");
}

void checkAlternatives(const SourceRow& row, const std::string&, Report& r) {
    // An empty answer is already reported by checkNotEmpty.
    if (row.answer.empty()) return;
    for (const auto& alternative : alternativesOf(row.answer)) {
        // Tested after normalising, so an alternative that leaves nothing to compare counts as
        // empty too.
        if (Voltamot::clearTextStatic32(alternative).empty()) error(r, row, "empty alternative in '" + row.answer + "'");
    }
}

// The judge forgives a short alternative only one wrong letter at its full length, so a
// short answer is hard on a player who types a near form of it; the author should weigh it.
// A short main answer is a word in its own right (sol, oso); a short extra alternative (TV,
// mic) is an abbreviation the player would rarely type, and is refused.
void checkShortAlternatives(const SourceRow& row, const std::string&, Report& r) {
    const auto alternatives = alternativesOf(row.answer);
    for (size_t i = 0; i < alternatives.size(); ++i) {
        std::string text = utf8::encode(alternatives[i]);
        if (!Voltamot::isShortAlternative(text)) continue;
        std::string message = (i == 0 ? "short answer '" : "short alternative '") + TextUtil::trim(text) +
                              "' (three characters or fewer) in '" + row.answer + "'";
        // Index 0 is the main answer and only draws a warning; a short extra alternative is an
        // error and stops the build.
        if (i == 0) warning(r, row, message);
        else r.push_back({kCrossRowSeverity, row.file, row.line, message + ": write the whole word, or leave it out"});
    }
}

void checkAnswerHasLetter(const SourceRow& row, const std::string&, Report& r) {
    if (row.lletra == 0 || row.answer.empty()) return;
    // The letter is normalised in the same way as the answer, so both sides are compared in the
    // same form.
    std::string letter = Voltamot::clearTextStatic(row.letter);
    auto alternatives = alternativesOf(row.answer);
    for (size_t i = 0; i < alternatives.size(); ++i) {
        std::string normal = Voltamot::clearTextStatic(utf8::encode(alternatives[i]));
        // An alternative that normalises to nothing is left to checkAlternatives.
        if (normal.empty() || normal.find(letter) != std::string::npos) continue;
        if (i == 0) error(r, row, "answer '" + utf8::encode(alternatives[i]) + "' neither begins with nor contains " + row.letter);
        else error(r, row, "alternative '" + utf8::encode(alternatives[i]) + "' neither begins with nor contains " + row.letter);
    }
}

void checkClueDoesNotGiveAway(const SourceRow& row, const std::string&, Report& r) {
    // Compared word by word, not as a substring, so "sol" is not found inside "soldado".
    auto clueWords = wordsOf(Voltamot::clearTextStatic32(utf8::decode(row.clue)));
    for (const auto& alternative : alternativesOf(row.answer)) {
        auto phrase = wordsOf(Voltamot::clearTextStatic32(alternative));
        if (containsSequence(clueWords, phrase)) {
            error(r, row, "the clue gives the answer '" + utf8::encode(alternative) + "' away");
        }
    }
}

void checkClueLength(const SourceRow& row, const std::string&, Report& r) {
    // Counts characters, not bytes: exactly 120 passes and 121 fails.
    if (utf8::length(row.clue) > 120) error(r, row, "clue longer than 120 characters");
}

using RowCheck = void (*)(const SourceRow&, const std::string&, Report&);
// Run in this order for each row, which is also the order of the messages. A new row check takes
// effect by being listed here.
constexpr RowCheck kRowChecks[] = {checkNotEmpty,        checkLetterInAlphabet,    checkAlternatives, checkShortAlternatives,
                                   checkAnswerHasLetter, checkClueDoesNotGiveAway, checkClueLength};

// --- checks of the whole set -------------------------------------------------------

// One series of numbered roscos: the untimed one (nivell), and in Spanish the timed one (nivellkids).
struct Series {
    const char* name;
    // Picks the column that holds the rosco number of this series, so that one check can serve
    // both series.
    int (*level)(const SourceRow&);
};
constexpr Series kUntimed{"rosco", [](const SourceRow& row) { return row.nivell; }};
constexpr Series kTimed{"timed rosco", [](const SourceRow& row) { return row.nivellkids; }};

std::vector<Series> seriesFor(const std::string& content) {
    if (content == "ES") return {kUntimed, kTimed};
    return {kUntimed};
}

void checkDuplicatedCells(const std::vector<SourceRow>& rows, const std::string& content, Report& r) {
    for (const auto& series : seriesFor(content)) {
        // Maps theme, letter and rosco to the first row that took that place.
        std::map<std::tuple<int, int, int>, const SourceRow*> seen;
        for (const auto& row : rows) {
            int level = series.level(row);
            // A level below 1 belongs to no numbered rosco, so many such rows may share a letter.
            if (level < 1 || row.lletra == 0) continue;
            // emplace keeps the existing entry, so each later duplicate points back to the first
            // row.
            auto [it, fresh] = seen.emplace(std::make_tuple(row.tema, row.lletra, level), &row);
            if (!fresh) {
                error(r, row, "theme " + std::to_string(row.tema) + ", letter " + row.letter + ", " + series.name + " " +
                                  std::to_string(level) + " already has a question at " + it->second->file + ":" +
                                  std::to_string(it->second->line));
            }
        }
    }
}

void checkRepeatedAnswers(const std::vector<SourceRow>& rows, const std::string& content, Report& r) {
    for (const auto& series : seriesFor(content)) {
        std::map<std::tuple<int, int, std::string>, const SourceRow*> seen;
        for (const auto& row : rows) {
            int level = series.level(row);
            if (level < 1) continue;
            // Only the main answer is compared, in normalised form, so a difference that
            // normalising removes does not hide a repeat.
            std::string key = Voltamot::clearTextStatic(mainAnswer(row.answer));
            auto [it, fresh] = seen.emplace(std::make_tuple(row.tema, level, key), &row);
            if (!fresh) {
                error(r, row, "answer '" + mainAnswer(row.answer) + "' repeats in theme " + std::to_string(row.tema) + " " +
                                  series.name + " " + std::to_string(level) + " (first at line " +
                                  std::to_string(it->second->line) + ")");
            }
        }
    }
}

void checkMissingCells(const std::vector<SourceRow>& rows, const std::string& content, Report& r) {
    const auto& alphabet = QuestionSources::alphabetFor(content);
    for (const auto& series : seriesFor(content)) {
        std::set<std::tuple<int, int, int>> present;
        // Rows with letter 0 or a level below 1 go in as well; they cannot match, since the loops
        // below start at 1.
        for (const auto& row : rows) present.emplace(row.tema, series.level(row), row.lletra);
        for (int tema = 1; tema <= QuestionSources::themesFor(content); ++tema) {
            for (int level = 1; level <= QuestionSources::kRoscosPerTheme; ++level) {
                std::string missing;
                int count = 0;
                for (size_t k = 0; k < alphabet.size(); ++k) {
                    // lletra counts from 1, while the alphabet index counts from 0.
                    if (!present.count({tema, level, static_cast<int>(k) + 1})) {
                        // count++ gives 0 for the first letter, so the separating space starts
                        // with the second: "K", then "K W".
                        missing += (count++ ? " " : "") + alphabet[k];
                    }
                }
                // A rosco with no questions gets a short message instead of the whole alphabet.
                if (count == static_cast<int>(alphabet.size())) {
                    warning(r, content, "theme " + std::to_string(tema) + " " + series.name + " " + std::to_string(level) +
                                            ": no questions");
                } else if (count > 0) {
                    warning(r, content, "theme " + std::to_string(tema) + " " + series.name + " " + std::to_string(level) +
                                            ": missing " + missing);
                }
            }
        }
    }
}

// A duel draws without repeating a clue until the letter runs out: 60 questions keep a clue
// from coming back within a few duels.
constexpr int kDueloDepth = 60;

void checkDueloLetters(const std::vector<SourceRow>& rows, const std::string& content, Report& r) {
    const auto& alphabet = QuestionSources::alphabetFor(content);
    std::map<int, int> perLetter;
    for (const auto& row : rows) {
        // Same filter as GetQuestionDuelo, which leaves negative nivellkids out in Spanish only.
        if (content == "ES" && row.nivellkids < 0) continue;
        ++perLetter[row.lletra];
    }
    std::string thin;
    for (size_t k = 0; k < alphabet.size(); ++k) {
        // A letter without questions gets an entry of 0 here and is listed like the others; 59 is
        // listed, 60 is not.
        int n = perLetter[static_cast<int>(k) + 1];
        if (n < kDueloDepth) thin += " " + alphabet[k] + "(" + std::to_string(n) + ")";
    }
    if (!thin.empty()) {
        warning(r, content, "Duelo letters with fewer than " + std::to_string(kDueloDepth) + " questions:" + thin);
    }
}

// Letra pairs and Escalera ladders are Spanish only.
void checkLetraAndLadders(const std::vector<SourceRow>& rows, const std::string& content, Report& r) {
    if (content != "ES") return;
    std::set<std::string> keys;
    for (const auto& row : rows) {
        // The Letra and Escalera draws also need nivellkids of 0 or more, so a word they cannot
        // draw must not fill a gap here.
        if (row.nivellkids >= 0) keys.insert(QuestionSources::pordreOf(row.answer));
    }
    auto cells = QuestionSources::letraCells(rows);
    int thinCells = 0;
    std::string thin;
    for (const auto& cell : cells) {
        // Counts different words, not rows: two clues for the same word fill one place.
        if (static_cast<int>(cell.words.size()) >= QuestionSources::kLetraGroup) continue;
        ++thinCells;
        thin += (thin.empty() ? "" : ", ") + cell.pair + " " + std::to_string(cell.length) + " (" +
                std::to_string(cell.words.size()) + ")";
    }
    if (thinCells > 0) {
        warning(r, content, "Letra: " + std::to_string(thinCells) + " of " + std::to_string(cells.size()) +
                                " pair × length cells have fewer than " + std::to_string(QuestionSources::kLetraGroup) +
                                " different words: " + thin);
    }
    // Every key of every ladder needs a drawable word, or that ladder cannot be finished.
    for (size_t p = 0; p < VariablesTemes::nivellsEscaleraES.size(); ++p) {
        const auto& ladder = VariablesTemes::nivellsEscaleraES[p];
        std::string where = "Escalera: ladder " + std::to_string(p + 1);
        // The form of the ladder and the words for its keys are checked separately, so one ladder
        // can be reported for both.
        if (!LadderSearch::isChain(ladder)) {
            r.push_back({ContentIssue::Severity::Error, content, 0, where + " does not add one letter a step from 4 to 9"});
        }
        std::string missing;
        for (const auto& key : ladder) {
            if (!keys.count(key)) missing += " " + key;
        }
        if (!missing.empty()) {
            r.push_back({ContentIssue::Severity::Error, content, 0, where + " has no word for the keys" + missing});
        }
    }
}

// The normalised words of an answer's alternatives, each as a phrase.
std::vector<std::vector<std::u32string>> answerPhrases(const SourceRow& row) {
    std::vector<std::vector<std::u32string>> out;
    for (const auto& alternative : alternativesOf(row.answer)) {
        auto words = wordsOf(Voltamot::clearTextStatic32(alternative));
        // Alternatives without letters are dropped, so the result may be shorter than the list of
        // alternatives.
        if (!words.empty()) out.push_back(std::move(words));
    }
    return out;
}

// A numbered rosco is a fixed set of 25 questions: a clue that names another answer of the
// same rosco hands the player that letter.
void checkCluesNameNoOtherAnswer(const std::vector<SourceRow>& rows, const std::string& content, Report& r) {
    for (const auto& series : seriesFor(content)) {
        std::map<std::pair<int, int>, std::vector<const SourceRow*>> roscos;
        for (const auto& row : rows) {
            // Questions outside the numbered roscos are left out, as they have no fixed
            // companions.
            if (series.level(row) >= 1) roscos[{row.tema, series.level(row)}].push_back(&row);
        }
        for (const auto& [id, members] : roscos) {
            // Indexed like members, then by alternative, then by word. It is built once because
            // each clue is compared with every other answer: 25 questions make 25 × 24 = 600
            // comparisons.
            std::vector<std::vector<std::vector<std::u32string>>> answers;
            for (const SourceRow* m : members) answers.push_back(answerPhrases(*m));
            for (size_t a = 0; a < members.size(); ++a) {
                const auto clueWords = wordsOf(Voltamot::clearTextStatic32(utf8::decode(members[a]->clue)));
                for (size_t b = 0; b < members.size(); ++b) {
                    // A clue naming its own answer is the business of checkClueDoesNotGiveAway.
                    if (a == b) continue;
                    for (const auto& phrase : answers[b]) {
                        if (!containsSequence(clueWords, phrase)) continue;
                        r.push_back({kCrossRowSeverity, members[a]->file, members[a]->line,
                                     "the clue names '" + mainAnswer(members[b]->answer) + "', the answer of " +
                                         members[b]->letter + " in theme " + std::to_string(id.first) + " " +
                                         series.name + " " + std::to_string(id.second) + " (line " +
                                         std::to_string(members[b]->line) + ")"});
                        // One report per clue and answer is enough, even if more alternatives of
                        // that answer match.
                        break;
                    }
                }
            }
        }
    }
}

// The same clue twice in one language (ignoring case, accents and punctuation).
void checkDuplicatedClues(const std::vector<SourceRow>& rows, const std::string&, Report& r) {
    std::map<std::u32string, const SourceRow*> seen;
    for (const auto& row : rows) {
        std::u32string key;
        // The space after each word keeps the boundaries, so "ab c" and "a bc" give different
        // keys.
        for (const auto& w : wordsOf(Voltamot::clearTextStatic32(utf8::decode(row.clue)))) key += w + U' ';
        // Clues without a letter would otherwise all count as the same clue.
        if (key.empty()) continue;
        auto [it, fresh] = seen.emplace(key, &row);
        if (!fresh) {
            r.push_back({kCrossRowSeverity, row.file, row.line,
                         "the same clue as " + it->second->file + ":" + std::to_string(it->second->line)});
        }
    }
}

// An answer in two themes may come twice in a random rosco or a duel; each such pair is named
// so that the author can tell a word kept on purpose (two different clues) from a slip.
void checkAnswersAcrossThemes(const std::vector<SourceRow>& rows, const std::string&, Report& r) {
    std::map<std::string, const SourceRow*> first;
    for (const auto& row : rows) {
        std::string key = Voltamot::clearTextStatic(mainAnswer(row.answer));
        auto [it, fresh] = first.emplace(key, &row);
        // The comparison is with the first row of that answer. For a word in themes 2, 5 and 5,
        // both rows of theme 5 are reported against theme 2; a repeat inside theme 2 is not
        // reported here.
        if (!fresh && it->second->tema != row.tema) {
            warning(r, row, "answer '" + mainAnswer(row.answer) + "' also stands in theme " +
                                std::to_string(it->second->tema) + " (" + it->second->file + ":" +
                                std::to_string(it->second->line) + ")");
        }
    }
}

using SetCheck = void (*)(const std::vector<SourceRow>&, const std::string&, Report&);
// These run after the row checks and see all rows of one content at once.
constexpr SetCheck kSetChecks[] = {checkDuplicatedCells,        checkRepeatedAnswers, checkMissingCells,
                                   checkDueloLetters,           checkLetraAndLadders, checkCluesNameNoOtherAnswer,
                                   checkDuplicatedClues,        checkAnswersAcrossThemes};

}  // namespace

std::string ContentIssue::text() const {
    // Gives "name:12: error: ..." for a row and "ES: warning: ..." for a finding without a line.
    std::string where = line > 0 ? file + ":" + std::to_string(line) : file;
    return where + ": " + (severity == Severity::Error ? "error: " : "warning: ") + message;
}

// Warnings do not count, so a set with warnings alone still passes.
bool QuestionSources::Loaded::hasErrors() const {
    return std::any_of(issues.begin(), issues.end(),
                       [](const ContentIssue& i) { return i.severity == ContentIssue::Severity::Error; });
}

// The order of the list matters: a letter's place in it, counted from 1, is the lletra stored in
// the rows.
const std::vector<std::string>& QuestionSources::alphabetFor(const std::string& content) {
    if (content == "FR") return GameControlPrefs::lletresFR;
    if (content == "EN") return GameControlPrefs::lletresEN;
    return GameControlPrefs::lletresES;
}

// checkMissingCells looks for questions in themes 1 up to this number, so a theme added beyond it
// is not checked for gaps.
int QuestionSources::themesFor(const std::string& content) {
    if (content == "ES") return 15;
    if (content == "FR") return 5;
    return 4;
}

// Sorts the letters of the main answer, so words made of the same letters share a key: "casa" and
// "saca" both give "aacs". Spaces and other signs are dropped, and alternatives after # have no
// part in it.
std::string QuestionSources::pordreOf(const std::string& answer) {
    std::u32string letters;
    for (char32_t c : Voltamot::clearTextStatic32(utf8::decode(mainAnswer(answer)))) {
        if (isLetter(c)) letters += c;
    }
    // Sorted by code point, not by alphabet. Ladder keys and stored keys are compared as exact
    // text, so they must follow the same order.
    std::sort(letters.begin(), letters.end());
    return utf8::encode(letters);
}

// Counts the letters of the key, so "sol y mar" has length 7, without its spaces.
int QuestionSources::midaOf(const std::string& answer) { return static_cast<int>(utf8::length(pordreOf(answer))); }

std::vector<QuestionSources::LetraCell> QuestionSources::letraCells(const std::vector<SourceRow>& rows) {
    // Keys first: many rows share few keys, and each cell then scans the keys once.
    std::map<std::string, std::set<std::string>> wordsByKey;
    for (const auto& row : rows) {
        if (row.nivellkids < 0) continue;
        // The set keeps a word once, even when several themes or clues give it.
        wordsByKey[pordreOf(row.answer)].insert(Voltamot::clearTextStatic(mainAnswer(row.answer)));
    }
    std::vector<LetraCell> cells;
    for (const auto& pair : VariablesTemes::lletresLetraES) {
        // Takes one byte for each letter, so the pairs must consist of two ASCII letters. They are
        // lowered to be compared with the letters of the keys.
        std::string a = utf8::toLower(pair.substr(0, 1)), b = utf8::toLower(pair.substr(1, 1));
        for (int length = kLetraShortest; length <= kLetraLongest; ++length) {
            std::set<std::string> words;
            for (const auto& [key, keyWords] : wordsByKey) {
                if (static_cast<int>(utf8::length(key)) == length && key.find(a) != std::string::npos &&
                    key.find(b) != std::string::npos) {
                    words.insert(keyWords.begin(), keyWords.end());
                }
            }
            // A cell is added even when it has no words, so that checkLetraAndLadders can report
            // the gap.
            cells.push_back({pair, length, {words.begin(), words.end()}});
        }
    }
    return cells;
}

// Reads one file line by line and adds to what into already holds. A wrong header ends the file,
// while a wrong line is reported and skipped so that the rest is still read.
void QuestionSources::parse(const std::string& text, const std::string& name, const std::string& content, Loaded& into) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<std::string> header;
    std::map<std::string, size_t> column;
    const auto& alphabet = alphabetFor(content);
    auto fail = [&](int at, std::string message) {
        into.issues.push_back({ContentIssue::Severity::Error, name, at, std::move(message)});
    };
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the \r of a Windows line end, which would otherwise become part of the
        // last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A byte order mark would stick to the first column name and make the header check fail.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (number == 1) {
            header = TextUtil::split(line, '\t');
            // Cells are found by column name, so the six columns may stand in any order.
            for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
            // A repeated name makes the map smaller than the header. With six different names and
            // the six required ones present, there is no room for an unknown column.
            bool headerOk = column.size() == header.size() && header.size() == 6;
            for (const char* required : {"theme", "letter", "rosco", "timed", "answer", "clue"}) {
                if (!column.count(required)) headerOk = false;
            }
            if (!headerOk) {
                fail(1, std::string("the header must name the columns: ") + kHeader);
                return;
            }
            continue;
        }
        // Blank lines are skipped after being counted, so the reported numbers match the file.
        if (line.empty()) continue;
        auto cells = TextUtil::split(line, '\t');
        // Equal counts also make the lookups by column index below stay inside cells.
        if (cells.size() != header.size()) {
            fail(number, "ragged row: " + std::to_string(cells.size()) + " cells where the header has " +
                             std::to_string(header.size()));
            continue;
        }
        SourceRow row;
        row.file = name;
        row.line = number;
        row.letter = cells[column["letter"]];
        row.answer = cells[column["answer"]];
        row.clue = cells[column["clue"]];
        auto tema = parseInt(cells[column["theme"]]);
        auto rosco = parseInt(cells[column["rosco"]]);
        auto timed = parseInt(cells[column["timed"]]);
        if (!tema || *tema < 1) fail(number, "theme '" + cells[column["theme"]] + "' is not a theme number");
        if (!rosco) fail(number, "rosco '" + cells[column["rosco"]] + "' is not a number");
        if (!timed) fail(number, "timed '" + cells[column["timed"]] + "' is not a number");
        // The tests are repeated after the messages, so a line with several wrong numbers gets a
        // message for each before it is skipped.
        if (!tema || *tema < 1 || !rosco || !timed) continue;
        row.tema = *tema;
        row.nivell = *rosco;
        row.nivellkids = *timed;
        auto found = std::find(alphabet.begin(), alphabet.end(), utf8::toUpper(row.letter));
        // Counts from 1, so the first letter of the alphabet gives 1; 0 marks a letter not found.
        // The row is kept and reported later by checkLetterInAlphabet.
        row.lletra = found == alphabet.end() ? 0 : static_cast<int>(found - alphabet.begin()) + 1;
        into.rows.push_back(std::move(row));
    }
    if (number == 0) fail(1, "empty file: the header line is missing");
}

QuestionSources::Loaded QuestionSources::loadFolder(const std::filesystem::path& folder, const std::string& content) {
    Loaded loaded;
    std::error_code ec;
    // A missing folder gives an empty result without an issue, so a caller that needs questions
    // must look at rows as well as hasErrors.
    if (!std::filesystem::is_directory(folder, ec)) return loaded;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    // The directory order is not defined. Sorting keeps the rows in the same order between runs,
    // and with them which of two duplicates is reported as the first.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (!utf8::isValid(text)) {
            loaded.issues.push_back({ContentIssue::Severity::Error, file.string(), 0, "not valid UTF-8"});
            // Only the file that is not UTF-8 is left out; the others are still loaded.
            continue;
        }
        parse(text, file.string(), content, loaded);
    }
    return loaded;
}

QuestionSources::Stats QuestionSources::stats(const std::vector<SourceRow>& rows, const std::string& content) {
    Stats st;
    st.questions = static_cast<int>(rows.size());
    std::map<std::string, std::set<int>> themesOf;
    // All themes of a word must be known before counting, hence two passes. It is the rows that
    // are counted: a word with one row in theme 2 and one in theme 5 adds 2.
    for (const auto& row : rows) themesOf[Voltamot::clearTextStatic(mainAnswer(row.answer))].insert(row.tema);
    for (const auto& row : rows) {
        if (themesOf[Voltamot::clearTextStatic(mainAnswer(row.answer))].size() > 1) ++st.repeatedAcrossThemes;
    }
    const auto& alphabet = alphabetFor(content);
    st.dueloPerLetter.assign(alphabet.size(), 0);
    for (const auto& row : rows) {
        if (content == "ES" && row.nivellkids < 0) continue;
        // Letter 0 would index before the start of the vector, so rows with an unknown letter are
        // left out.
        if (row.lletra >= 1 && row.lletra <= static_cast<int>(alphabet.size())) ++st.dueloPerLetter[row.lletra - 1];
    }
    return st;
}

// Row findings come first, in row order, then those about the whole set. The rows are not changed,
// and an empty report means that no check objected.
std::vector<ContentIssue> QuestionSources::check(const std::vector<SourceRow>& rows, const std::string& content) {
    Report report;
    for (const auto& row : rows) {
        for (RowCheck c : kRowChecks) c(row, content, report);
    }
    for (SetCheck c : kSetChecks) c(rows, content, report);
    return report;
}

}  // namespace letrario
