#include "content/ContentTool.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>

#include "BuildConfig.h"
#include "content/QuestionArchive.h"
#include "content/QuestionSources.h"
#include "content/StringUtil.h"
#include "content/Voltamot.h"
#include "engine/Logs.h"

namespace letrario {
namespace {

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

int judgeCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream&) {
    if (Voltamot::esCorrectClear(a[0], a[1])) {
        out << "accepted\n" << Voltamot::paraulaUnicaClear(a[0], a[1]) << "\n";
    } else {
        out << "rejected\n";
    }
    return 0;
}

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
    for (const auto* list : {&loaded.issues, &checked}) {
        for (const auto& issue : *list) {
            if (issue.severity == ContentIssue::Severity::Error) {
                ++errors;
                err << issue.text() << "\n";
            } else {
                ++warningCount;
                if (warnings) out << issue.text() << "\n";
            }
        }
    }
    out << content << ": " << loaded.rows.size() << " questions, " << errors << " errors, " << warningCount
        << " warnings\n";
    return errors;
}

// The question folder under a repository root (the current folder when none is given); empty when missing.
std::filesystem::path questionsUnder(const std::string& command, const std::vector<std::string>& a, size_t rootAt,
                                     std::ostream& err) {
    std::filesystem::path root = a.size() > rootAt ? std::filesystem::path(a[rootAt]) : std::filesystem::path(".");
    std::filesystem::path questions = root / "resources" / "questions";
    if (!std::filesystem::is_directory(questions)) {
        err << "letrario-content: " << command << ": no folder " << questions.string()
            << " (run it from the repository root, or give the root)\n";
        return {};
    }
    return questions;
}

int checkCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    std::filesystem::path questions = questionsUnder("check", a, 0, err);
    if (questions.empty()) return 1;
    int errors = 0;
    for (const char* content : kContents) {
        auto loaded = QuestionSources::loadFolder(questions / content, content);
        errors += report(content, loaded, QuestionSources::check(loaded.rows, content), true, out, err);
    }
    return errors == 0 ? 0 : 1;
}

// Lists the Letra cells that hold fewer different words than asked, with the words they have.
int letraCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    int wanted = 0;
    auto [end, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), wanted);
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
    if (!isContent(content)) {
        err << "letrario-content: build: CONTENT is ES, FR or EN, not '" << content << "'\n";
        return 2;
    }
    auto loaded = QuestionSources::loadFolder(a[1], content);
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

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"encrypt", {1, 0, "encrypt TEXT          print the stored form of TEXT", encryptCommand}},
        {"decrypt", {1, 0, "decrypt STORED        print the clear text of a stored text", decryptCommand}},
        {"check", {0, 1, "check [ROOT]          check every question source under ROOT/resources/questions", checkCommand}},
        {"letra", {1, 1, "letra MIN [ROOT]      list the Letra pair × length cells with fewer than MIN different words",
                   letraCommand}},
        {"build", {3, 0, "build CONTENT SOURCES ARCHIVE   build CONTENT's archive (ES, FR, EN) from a folder of sources",
                   buildCommand}},
        {"judge", {2, 0, "judge ANSWER TYPED    judge TYPED against ANSWER (alternatives joined by #) as the game does",
                   judgeCommand}},
    };
    return table;
}

}  // namespace

void ContentTool::usage(std::ostream& out) {
    out << "letrario-content " << build::kVersion << ": tools for Letrario's question content\n\n"
        << "usage: letrario-content COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const auto& [name, command] : commands()) out << "  " << command.synopsis << "\n";
    out << "\n  --help                show this text\n";
}

int ContentTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        usage(err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        usage(out);
        return 0;
    }
    auto it = commands().find(args[0]);
    if (it == commands().end()) {
        err << "letrario-content: unknown command '" << args[0] << "' (try --help)\n";
        return 2;
    }
    std::vector<std::string> rest(args.begin() + 1, args.end());
    const Command& command = it->second;
    if (rest.size() < command.arguments || rest.size() > command.arguments + command.optional) {
        err << "letrario-content: usage: letrario-content " << it->second.synopsis << "\n";
        return 2;
    }
    // Judging logs every step at debug level; the author wants only the verdict here.
    Logs::isDebug = false;
    return it->second.action(rest, out, err);
}

}  // namespace letrario
