// One description of a program's command line, printed both as its --help text and as its
// manual page, so that the two never disagree.
#pragma once
#include <string>
#include <vector>

namespace letrario {

struct CommandLineHelp {
    struct Entry {
        std::string term;  // "--data-dir DIR", or a command with its arguments
        std::string text;  // what it does, one sentence or two
    };
    struct Section {
        std::string title;  // "commands", "files", "environment"
        std::vector<Entry> entries;
        std::string text;   // a paragraph instead of (or before) entries
        bool inHelp = true;  // false: only the manual page has it
    };

    std::string program;             // "letrario"
    int manSection = 1;              // 6 for games
    std::string summary;             // the one line of the manual's NAME section
    std::vector<std::string> usage;  // each a synopsis after the program's name
    std::string description;         // the manual's DESCRIPTION paragraph(s), blank line between
    std::vector<Section> sections;

    // The --help text: usage lines, then every section with its entries in two columns.
    std::string helpText() const;
    // The manual page in the man(7) macros; version and date go into its header.
    std::string manPage(const std::string& version, const std::string& date) const;
};

}  // namespace letrario
