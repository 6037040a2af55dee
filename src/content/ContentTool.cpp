#include "content/ContentTool.h"

#include <functional>
#include <map>
#include <ostream>

#include "BuildConfig.h"
#include "content/StringUtil.h"
#include "content/Voltamot.h"
#include "engine/Logs.h"

namespace letrario {
namespace {

struct Command {
    size_t arguments;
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

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"encrypt", {1, "encrypt TEXT          print the stored form of TEXT", encryptCommand}},
        {"decrypt", {1, "decrypt STORED        print the clear text of a stored text", decryptCommand}},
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
    if (rest.size() != it->second.arguments) {
        err << "letrario-content: usage: letrario-content " << it->second.synopsis << "\n";
        return 2;
    }
    // Judging logs every step at debug level; the author wants only the verdict here.
    Logs::isDebug = false;
    return it->second.action(rest, out, err);
}

}  // namespace letrario
