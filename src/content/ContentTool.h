// The content author's command-line tool (letrario-content): stored texts and answer judging.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "util/CommandLineHelp.h"

namespace letrario {

class ContentTool {
public:
    // Runs one command; answers the exit status: 0 done, 1 failure, 2 bad use.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static void usage(std::ostream& out);
    // The commands as --help lists them and the manual page describes them.
    static CommandLineHelp commandLine();
};

}  // namespace letrario
