#include "content/ContentTool.h"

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
    size_t arguments;  // check takes 0 or 1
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

int checkCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    std::filesystem::path root = a.empty() ? std::filesystem::path(".") : std::filesystem::path(a[0]);
    std::filesystem::path questions = root / "resources" / "questions";
    if (!std::filesystem::is_directory(questions)) {
        err << "letrario-content: check: no folder " << questions.string()
            << " (run it from the repository root, or give the root)\n";
        return 1;
    }
    int errors = 0;
    for (const char* content : kContents) {
        auto loaded = QuestionSources::loadFolder(questions / content, content);
        errors += report(content, loaded, QuestionSources::check(loaded.rows, content), true, out, err);
    }
    return errors == 0 ? 0 : 1;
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
        {"encrypt", {1, "encrypt TEXT          print the stored form of TEXT", encryptCommand}},
        {"decrypt", {1, "decrypt STORED        print the clear text of a stored text", decryptCommand}},
        {"check", {0, "check [ROOT]          check every question source under ROOT/resources/questions", checkCommand}},
        {"build", {3, "build CONTENT SOURCES ARCHIVE   build CONTENT's archive (ES, FR, EN) from a folder of sources",
                   buildCommand}},
        {"judge", {2, "judge ANSWER TYPED    judge TYPED against ANSWER (alternatives joined by #) as the game does",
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
    bool optionalRoot = args[0] == "check" && rest.size() == 1;
    if (rest.size() != it->second.arguments && !optionalRoot) {
        err << "letrario-content: usage: letrario-content " << it->second.synopsis << "\n";
        return 2;
    }
    // Judging logs every step at debug level; the author wants only the verdict here.
    Logs::isDebug = false;
    return it->second.action(rest, out, err);
}

}  // namespace letrario
