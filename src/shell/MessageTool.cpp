/*
 * Runs the letrario-message commands on the given arguments and streams, and returns the exit
 * status. Both writing and checking go through NotificationRecord::problems, so a file is judged
 * by the same rules either way. Status 0 means success, 1 a message with problems, and 2 wrong
 * arguments or an unreadable file.
 */
#include "shell/MessageTool.h"

#include <fstream>
#include <sstream>

#include "shell/NotificationRecord.h"
#include "util/CommandLineHelp.h"

namespace letrario {
namespace {

CommandLineHelp commandLine() {
    CommandLineHelp help;
    help.program = "letrario-message";
    help.summary = "writes and checks the message file the game asks its server for";
    help.usage = {"write ID TYPE PACKAGE TEXT [PICTURE-ID]", "check FILE", "none", "--help"};
    help.description =
        "The game asks the notification endpoint of its build settings for the maker's current message and shows "
        "it at most once a day on the main screen. Any static web server can answer: put the file this program "
        "writes where the endpoint points (the game's query fields are then ignored), and the pictures where the "
        "image endpoint points.";
    help.sections = {
        {"commands",
         {{"write ID TYPE PACKAGE TEXT [PICTURE-ID]",
           "print a message file: ID names the message (a new ID shows again to everyone), TYPE is 1 critical "
           "update, 2 update, 3 promotion with picture, 4 notice, 5 message, 6 promotion of the game named in "
           "TEXT, 7 a title, \": \" and a link; PACKAGE is the app the message is about"},
          {"check FILE", "report what the game would make of FILE; exits 1 when it would not show it"},
          {"none", "print the file of no message"},
          {"--help", "show this text"}},
         "",
         true},
    };
    return help;
}

int report(const std::string& file, const std::string& name, std::ostream& out, std::ostream& err) {
    const auto problems = NotificationRecord::problems(file);
    for (const auto& p : problems) err << name << ": " << p << "\n";
    if (!problems.empty()) return 1;
    // Parsing again cannot fail here: an empty problem list means the file parsed and has enough
    // items for the three indexes below.
    const auto items = NotificationRecord::parseAnswer(file);
    out << name << ": message '" << (*items)[0] << "' of type " << (*items)[1] << " about " << (*items)[2] << "\n";
    return 0;
}

}  // namespace

int MessageTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // No arguments is a usage error, so the help goes to err with status 2; help that was asked
    // for goes to out with 0. The empty test must precede args[0].
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? err : out) << commandLine().helpText();
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    if (command == "none" && args.size() == 1) {
        // An empty array is a valid answer that parses to no message, though the check command
        // reports it as having too few items.
        out << "[]\n";
        return 0;
    }
    if (command == "write" && (args.size() == 5 || args.size() == 6)) {
        int type = 0;
        std::istringstream in(args[2]);
        // The eof test refuses anything left after the number: "3" passes, "3x" does not. A number
        // too large for int fails the read itself. The range is left to problems below.
        if (!(in >> type) || !in.eof()) {
            err << "letrario-message: the type must be a whole number, not '" << args[2] << "'\n";
            return 2;
        }
        const std::string file =
            NotificationRecord::messageFile(args[1], type, args[3], args[4], args.size() == 6 ? args[5] : "");
        // The finished text is checked before any of it is printed, so a refused message leaves
        // out empty.
        const auto problems = NotificationRecord::problems(file);
        for (const auto& p : problems) err << "letrario-message: " << p << "\n";
        if (!problems.empty()) return 1;
        out << file;
        return 0;
    }
    if (command == "check" && args.size() == 2) {
        std::ifstream in(args[1], std::ios::binary);
        if (!in) {
            err << "letrario-message: cannot read " << args[1] << "\n";
            return 2;
        }
        std::ostringstream text;
        // An empty file gives empty text, which is then reported as not being JSON.
        text << in.rdbuf();
        return report(text.str(), args[1], out, err);
    }
    err << "letrario-message: unknown command or wrong arguments (try --help)\n";
    return 2;
}

}  // namespace letrario
