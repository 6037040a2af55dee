/*
 * Runs the command-line tool that checks, lists and packages the question sources. run answers
 * help and version requests itself; otherwise it finds the command in a table, checks the number
 * of arguments and calls the command's action with them. The same table feeds the help text and
 * the manual page, so a command added there shows up in both. Results and warnings go to out,
 * errors to err. The exit code is 0 for success, 1 when the work failed and 2 when the call itself
 * was wrong.
 */
#include "content/ContentTool.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>

#include "BuildConfig.h"
#include "util/CommandLineHelp.h"
#include "content/LadderSearch.h"
#include "content/QuestionArchive.h"
#include "content/QuestionSources.h"
#include "content/StringUtil.h"
#include "content/Voltamot.h"
#include "engine/Logs.h"
#include "engine/Utf8.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

// One row of the command table. run checks the argument count before it calls action, so an action
// may index its required arguments freely but has to test the size before it reads an optional
// one. The rows are filled in by position, so the order of the fields matters.
struct Command {
    size_t arguments;      // the arguments it needs
    size_t optional = 0;   // and how many more it may take
    const char* synopsis;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> action;
};

int encryptCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream&) {
    out << StringUtil::EncryptUsernamePassword(a[0]) << "\n";
    return 0;
}

int decryptCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    try {
        out << StringUtil::DecryptUsernamePassword(a[0]) << "\n";
        return 0;
    } catch (const DecryptionError& e) {
        err << "letrario-content: decrypt: " << e.what() << "\n";
        return 1;
    }
}

// A rejected answer still exits with 0: the verdict is the printed word, and the command itself
// did not fail.
int judgeCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream&) {
    if (Voltamot::esCorrectClear(a[0], a[1])) {
        out << "accepted\n" << Voltamot::paraulaUnicaClear(a[0], a[1]) << "\n";
    } else {
        out << "rejected\n";
    }
    return 0;
}

// The contents that check goes through and build accepts. Each name is also the name of a folder
// under resources/questions.
const char* const kContents[] = {"ES", "FR", "EN"};

bool isContent(const std::string& name) {
    for (const char* c : kContents) {
        if (name == c) return true;
    }
    return false;
}

// Prints the issues of one content; answers the number of errors.
int report(const std::string& content, const QuestionSources::Loaded& loaded, const std::vector<ContentIssue>& checked,
           bool warnings, std::ostream& out, std::ostream& err) {
    int errors = 0, warningCount = 0;
    // Issues from loading and from the check are counted together, so an error from either stage
    // fails a check and stops a build.
    for (const auto* list : {&loaded.issues, &checked}) {
        for (const auto& issue : *list) {
            if (issue.severity == ContentIssue::Severity::Error) {
                ++errors;
                err << issue.text() << "\n";
            } else {
                // Counted even when it is not printed, because the summary line gives the number
                // and then points to the check command.
                ++warningCount;
                if (warnings) out << issue.text() << "\n";
            }
        }
    }
    auto counted = [](int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); };
    out << content << ": " << counted(static_cast<int>(loaded.rows.size()), "question") << ", " << counted(errors, "error")
        << ", " << counted(warningCount, "warning");
    if (warningCount > 0 && !warnings) out << " (letrario-content check names them)";
    out << "\n";
    return errors;
}

// The figures an author watches: answers shared between themes, and how deep each Duelo letter is.
void printStats(const std::string& content, const QuestionSources::Stats& st, std::ostream& out) {
    // Content without questions gives 0.0 instead of a division by zero; 3 repeated answers in 40
    // questions give 7.5.
    const double share = st.questions ? 100.0 * st.repeatedAcrossThemes / st.questions : 0.0;
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.1f", share);
    out << content << ": " << st.repeatedAcrossThemes << " of " << st.questions << " questions (" << percent
        << " %) have an answer that stands in another theme too\n";
    out << content << ": Duelo questions per letter:";
    const auto& alphabet = QuestionSources::alphabetFor(content);
    int fewest = st.dueloPerLetter.empty() ? 0 : st.dueloPerLetter[0];
    // The loop stops at the shorter of the two lists, so neither is read past its end.
    for (size_t k = 0; k < alphabet.size() && k < st.dueloPerLetter.size(); ++k) {
        out << " " << alphabet[k] << " " << st.dueloPerLetter[k];
        fewest = std::min(fewest, st.dueloPerLetter[k]);
    }
    out << " (fewest " << fewest << ")\n";
}

// The question folder under a repository root (the current folder when none is given); empty when missing.
std::filesystem::path questionsUnder(const std::string& command, const std::vector<std::string>& a, size_t rootAt,
                                     std::ostream& err) {
    // rootAt is the place of the optional root among the arguments: 0 for check, 1 for letra,
    // where MIN comes first.
    std::filesystem::path root = a.size() > rootAt ? std::filesystem::path(a[rootAt]) : std::filesystem::path(".");
    std::filesystem::path questions = root / "resources" / "questions";
    if (!std::filesystem::is_directory(questions)) {
        err << "letrario-content: " << command << ": no folder " << questions.string()
            << " (run it from the repository root, or give the root)\n";
        // The message is already printed, so callers only test for an empty path and return 1.
        return {};
    }
    return questions;
}

int checkCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    std::filesystem::path questions = questionsUnder("check", a, 0, err);
    if (questions.empty()) return 1;
    // Errors add up over the contents instead of ending the loop, so one run reports on all three
    // before the exit code is chosen.
    int errors = 0;
    for (const char* content : kContents) {
        auto loaded = QuestionSources::loadFolder(questions / content, content);
        errors += report(content, loaded, QuestionSources::check(loaded.rows, content), true, out, err);
        printStats(content, QuestionSources::stats(loaded.rows, content), out);
    }
    return errors == 0 ? 0 : 1;
}

// Lists the Letra cells that hold fewer different words than asked, with the words they have.
int letraCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    int wanted = 0;
    auto [end, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), wanted);
    // The whole argument must be a number: "12x" leaves a rest and "-1" is negative, so both are
    // refused as a wrong call.
    if (ec != std::errc() || end != a[0].data() + a[0].size() || wanted < 0) {
        err << "letrario-content: letra: MIN is a number of words, not '" << a[0] << "'\n";
        return 2;
    }
    std::filesystem::path questions = questionsUnder("letra", a, 1, err);
    if (questions.empty()) return 1;
    auto loaded = QuestionSources::loadFolder(questions / "ES", "ES");
    auto cells = QuestionSources::letraCells(loaded.rows);
    int shortCells = 0;
    for (const auto& cell : cells) {
        // A cell with exactly the wanted number is not listed: with MIN 3, a cell of 2 words is
        // printed and one of 3 is skipped.
        if (static_cast<int>(cell.words.size()) >= wanted) continue;
        ++shortCells;
        out << cell.pair << " " << cell.length << " (" << cell.words.size() << "):";
        for (const auto& word : cell.words) out << " " << word;
        out << "\n";
    }
    out << shortCells << " of " << cells.size() << " Letra cells have fewer than " << wanted << " different words\n";
    return 0;
}

int buildCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    const std::string& content = a[0];
    // The sources may come from any folder, so the content cannot be told from the path; an
    // unknown name stops here before anything is read.
    if (!isContent(content)) {
        err << "letrario-content: build: CONTENT is ES, FR or EN, not '" << content << "'\n";
        return 2;
    }
    auto loaded = QuestionSources::loadFolder(a[1], content);
    // A single error returns before writeArchive is called, so a file already at the archive's
    // path stays as it was. Warnings do not stop the build.
    if (report(content, loaded, QuestionSources::check(loaded.rows, content), false, out, err) > 0) {
        err << "letrario-content: build: " << a[2] << " not written\n";
        return 1;
    }
    try {
        QuestionArchive::writeArchive(loaded.rows, content, a[2]);
    } catch (const std::exception& e) {
        err << "letrario-content: build: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// The lower-case words of a clue, accents kept, as a word list writes them.
void addClueWords(const std::string& clue, std::set<std::string>& into) {
    std::u32string word;
    // Stores the word collected so far and starts a new one. The test keeps two separators in a
    // row, such as a comma and a blank, from storing an empty word.
    auto flush = [&] {
        if (!word.empty()) into.insert(utf8::encode(word));
        word.clear();
    };
    for (char32_t c : utf8::toLower(utf8::decode(clue))) {
        // The second range holds the accented lower-case letters of Latin-1; 0xF7 inside it is the
        // division sign and so is left out.
        bool letter = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFF && c != 0xF7);
        if (letter) word += c;
        else flush();
    }
    // A clue that ends in a letter has no separator after its last word, so that word is stored
    // here.
    flush();
}

// A word list entry a ladder may use: lower case letters only (no names, no phrases), 4 to 9 of them.
bool isLadderWord(const std::string& entry) {
    // Lengths are counted in decoded characters, not bytes: "árbol" is 5 long although it takes 6
    // bytes in UTF-8.
    std::u32string word = utf8::decode(entry);
    if (word.size() < LadderSearch::kShortest || word.size() > LadderSearch::kLongest) return false;
    for (char32_t c : word) {
        if (!((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFF && c != 0xF7))) return false;
    }
    return true;
}

// The plural of a listed noun or adjective, as far as its letters go (accents do not change a key).
std::string pluralOf(const std::string& word) {
    std::u32string w = utf8::decode(word);
    // back needs a word that is not empty; laddersCommand calls this only for entries that have
    // passed isLadderWord.
    char32_t last = w.back();
    bool vowel = std::u32string(U"aeiouáéó").find(last) != std::u32string::npos;
    // "luz" becomes "luces".
    if (last == U'z') return utf8::encode(w.substr(0, w.size() - 1)) + "ces";
    // The word comes back unchanged, which the caller takes to mean that there is no plural to
    // add.
    if (last == U's' || last == U'x') return word;
    // "casa" becomes "casas" and "papel" becomes "papeles". The accented í and ú are not among the
    // vowels above, so "tabú" becomes "tabúes".
    return word + (vowel ? "s" : "es");
}

// Prints one tab-separated line for a rung, with at most eight of its words. A word's mark shows
// its familiarity, and a word that is merely listed has none. A dash fills the column when the key
// has no word, so the columns stay in place.
void printRung(int ladder, size_t step, const LadderSearch::Rung& rung, const char* origin, std::ostream& out) {
    out << ladder << "\t" << step << "\t" << rung.key << "\t";
    if (rung.words.empty()) out << "-";
    for (size_t i = 0; i < rung.words.size() && i < 8; ++i) {
        const auto& w = rung.words[i];
        out << (i ? " " : "") << w.text
            << (w.familiarity == LadderSearch::kInBank ? "*" : w.familiarity == LadderSearch::kInClues ? "+"
                                                      : w.familiarity == LadderSearch::kPlural ? "~" : "");
    }
    out << "\t" << origin << "\n";
}

// Shows every ladder of the table with the words behind its keys, from word lists (one word a
// line) and the Spanish bank; for a ladder with a gap it proposes the chain of the most familiar words.
int laddersCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    // WORDLIST may be several lists joined by ':'; the words of the first one are preferred.
    std::vector<std::string> lists = TextUtil::split(a[0], ':');
    std::filesystem::path root = a.size() > 1 ? std::filesystem::path(a[1]) : std::filesystem::path(".");
    auto bank = QuestionSources::loadFolder(root / "resources" / "questions" / "ES", "ES");
    LadderSearch search;
    std::set<std::string> clueWords;
    // The bank is read before the word lists because their entries are graded below by whether
    // clueWords holds them.
    for (const auto& row : bank.rows) {
        addClueWords(row.clue, clueWords);
        // A row with a negative nivellkids gives its clue words but not its answer. Only the first
        // alternative is used: "coche#auto" adds "coche". Without a #, find answers npos and
        // substr keeps the whole answer.
        if (row.nivellkids >= 0) search.addWord(row.answer.substr(0, row.answer.find('#')), LadderSearch::kInBank);
    }
    for (size_t n = 0; n < lists.size(); ++n) {
        std::ifstream list(lists[n]);
        if (!list) {
            err << "letrario-content: ladders: cannot read the word list " << lists[n] << "\n";
            return 1;
        }
        std::string entry;
        while (std::getline(list, entry)) {
            entry = TextUtil::trim(entry);
            // The UTF-8 test stands first because isLadderWord decodes the entry.
            if (!utf8::isValid(entry) || !isLadderWord(entry)) continue;
            // Words from the second list onward get the same grade as plurals, and no plural is
            // formed from them.
            if (n > 0) {
                search.addWord(entry, LadderSearch::kPlural);
                continue;
            }
            // An entry also counts as used in the clues when only its simple plural stands there:
            // "gato" is found through "gatos".
            bool inClues = clueWords.count(entry) || clueWords.count(entry + "s") || clueWords.count(entry + "es");
            search.addWord(entry, inClues ? LadderSearch::kInClues : LadderSearch::kListed);
            // Plurals come last: the list holds the singular forms only.
            std::string plural = pluralOf(entry);
            // The plural is tested again because the ending can make it too long: "chocolate" has
            // 9 letters, "chocolates" has 10.
            if (plural != entry && isLadderWord(plural)) search.addWord(plural, LadderSearch::kPlural);
        }
    }
    out << "ladder\tstep\tkey\twords (* in the bank, + in its clues, ~ a plural or a fallback form)\tchain\n";
    int unsolved = 0;
    for (size_t p = 0; p < VariablesTemes::nivellsEscaleraES.size(); ++p) {
        const auto& ladder = VariablesTemes::nivellsEscaleraES[p];
        int number = static_cast<int>(p) + 1;
        std::vector<LadderSearch::Rung> chain;
        // The table's own ladder is shown only if its keys form a chain and each key has at least
        // one word; otherwise a chain is proposed in its place.
        bool complete = LadderSearch::isChain(ladder);
        for (const auto& key : ladder) {
            if (search.wordsFor(key).empty()) complete = false;
        }
        const char* origin = "table";
        if (complete) {
            for (const auto& key : ladder) chain.push_back({key, search.wordsFor(key)});
        } else {
            // Only the ladder's last key is handed over, so the rungs before it may differ from
            // those in the table.
            chain = search.bestChain(ladder.back());
            origin = "proposed";
        }
        // A ladder without a solution does not end the listing; it is counted, and the count turns
        // the exit code into 1.
        if (chain.empty()) {
            ++unsolved;
            err << "ladder " << number << ": no chain of listed words ends in " << ladder.back()
                << (search.wordsFor(ladder.back()).empty() ? " (the key itself has no word)" : "") << "\n";
            continue;
        }
        for (size_t k = 0; k < chain.size(); ++k) printRung(number, k + 1, chain[k], origin, out);
    }
    return unsolved == 0 ? 0 : 1;
}

// The table is built on first use and lives until the program ends, so references to its rows stay
// valid. The map sorts by name, so the help lists the commands alphabetically, whatever their
// order here.
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"encrypt", {1, 0, "encrypt TEXT          print the stored form of TEXT", encryptCommand}},
        {"decrypt", {1, 0, "decrypt STORED        print the clear text of a stored text", decryptCommand}},
        {"check", {0, 1, "check [ROOT]          check every question source under ROOT/resources/questions", checkCommand}},
        {"letra", {1, 1, "letra MIN [ROOT]      list the Letra pair × length cells with fewer than MIN different words",
                   letraCommand}},
        {"build", {3, 0, "build CONTENT SOURCES ARCHIVE   build CONTENT's archive (ES, FR, EN) from a folder of sources",
                   buildCommand}},
        {"ladders", {1, 1, "ladders WORDLIST[:MORE] [ROOT]   show each Escalera ladder's words, propose chains for gaps",
                     laddersCommand}},
        {"judge", {2, 0, "judge ANSWER TYPED    judge TYPED against ANSWER (alternatives joined by #) as the game does",
                   judgeCommand}},
    };
    return table;
}

}  // namespace

// The command line as --help prints it and the manual page tells it, from the commands' table:
// each synopsis is the command with its arguments, two blanks or more, and what it does.
CommandLineHelp ContentTool::commandLine() {
    CommandLineHelp help;
    help.program = "letrario-content";
    help.manSection = 1;
    help.summary = "tools for Letrario's question content";
    help.usage = {"COMMAND [ARGUMENTS]", "--help | --manpage | --version"};
    help.description =
        "The questions of Letrario are clear text: resources/questions/<ES|FR|EN>/*.tsv, one row per question "
        "(theme, letter, rosco, timed, answer, clue; alternatives of an answer joined by #). The build turns them "
        "into the packaged archives ES.zip, FR.zip and EN.zip; this tool checks them, builds the archives and "
        "shows what the game forgives.";
    CommandLineHelp::Section section{"commands", {}, "", true};
    for (const auto& [name, command] : commands()) {
        const std::string synopsis = command.synopsis;
        // The first double blank splits the synopsis: "letra MIN [ROOT]" becomes the entry's name
        // and "list the Letra..." its text. With no double blank, the whole synopsis becomes the
        // name and the text stays empty.
        const size_t gap = synopsis.find("  ");
        const size_t text = gap == std::string::npos ? gap : synopsis.find_first_not_of(' ', gap);
        section.entries.push_back({synopsis.substr(0, gap), text == std::string::npos ? "" : synopsis.substr(text)});
    }
    // These options are added by hand because run handles them itself and the table does not hold
    // them.
    section.entries.push_back({"--help", "show this text"});
    section.entries.push_back({"--manpage", "print the manual page"});
    section.entries.push_back({"--version", "print the version"});
    help.sections.push_back(std::move(section));
    return help;
}

void ContentTool::usage(std::ostream& out) {
    out << "letrario-content " << build::kVersion << ": tools for Letrario's question content\n\n"
        << commandLine().helpText();
}

int ContentTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A call without a command is a wrong call, so the help goes to err with code 2; help that was
    // asked for goes to out with code 0.
    if (args.empty()) {
        usage(err);
        return 2;
    }
    // The options are tested before the table is searched, and further words after them are
    // ignored.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        usage(out);
        return 0;
    }
    if (args[0] == "--manpage") {
        out << commandLine().manPage(std::string(build::kVersion), std::string(build::kReleaseDate));
        return 0;
    }
    if (args[0] == "--version") {
        out << "letrario-content " << build::kVersion << "\n";
        return 0;
    }
    auto it = commands().find(args[0]);
    if (it == commands().end()) {
        err << "letrario-content: unknown command '" << args[0] << "' (try --help)\n";
        return 2;
    }
    // The command's name is left out, so a[0] in an action is its first argument.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    const Command& command = it->second;
    // letra needs one argument and may take one more: one or two pass, while none or three print
    // its synopsis.
    if (rest.size() < command.arguments || rest.size() > command.arguments + command.optional) {
        err << "letrario-content: usage: letrario-content " << it->second.synopsis << "\n";
        return 2;
    }
    // Judging logs every step at debug level; the author wants only the verdict here.
    Logs::isDebug = false;
    return it->second.action(rest, out, err);
}

}  // namespace letrario
