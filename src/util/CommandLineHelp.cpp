/*
 * Renders one table of usage lines and sections in two forms, plain text in two columns and man(7)
 * source. helpText skips sections whose inHelp is false and breaks its lines itself through wrap.
 * manPage prints every section and leaves line filling to the man formatter, escaping text with
 * roff on the way. Both only read the fields, so either can be called first.
 */
#include "util/CommandLineHelp.h"

#include <sstream>

namespace letrario {
namespace {

// Entry texts start at column 24, which leaves them 79 - 24 = 55 characters a line.
constexpr size_t kTermColumn = 24;
constexpr size_t kWidth = 79;

// Words of `text` wrapped to lines of at most `width` characters (counted as bytes; the
// help texts are English).
std::vector<std::string> wrap(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        // The 1 is the joining space. A word longer than the width is not cut: it gets a line of
        // its own, because an empty line accepts any word.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Text safe inside man(7) macros: backslashes and hyphens escaped, no line starting with a
// control character.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // The \& prints nothing but moves the dot or quote away from the line start, so ".profile" is
    // shown instead of being read as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

std::string upper(std::string s) {
    // Only ASCII letters change, whatever the locale; other bytes pass through.
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s;
}

}  // namespace

std::string CommandLineHelp::helpText() const {
    std::ostringstream out;
    for (size_t i = 0; i < usage.size(); ++i) out << (i == 0 ? "usage: " : "       ") << program << " " << usage[i] << "\n";
    for (const auto& section : sections) {
        if (!section.inHelp) continue;
        out << "\n" << section.title << ":\n";
        if (!section.text.empty()) {
            for (const auto& line : wrap(section.text, kWidth - 2)) out << "  " << line << "\n";
        }
        for (const auto& e : section.entries) {
            std::string head = "  " + e.term;
            const auto lines = wrap(e.text, kWidth - kTermColumn);
            // The head holds a two-space indent, and two more spaces must fit before the text. A
            // term of 20 characters still shares its line; one of 21 gives 23 + 2 = 25 and goes on
            // a line alone. This also keeps the subtraction below from going under zero.
            if (head.size() + 2 > kTermColumn) {
                out << head << "\n";
                head.clear();
            }
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string lead = i == 0 ? head : "";
                out << lead << std::string(kTermColumn - lead.size(), ' ') << lines[i] << "\n";
            }
            if (lines.empty()) out << head << "\n";
        }
    }
    return out.str();
}

std::string CommandLineHelp::manPage(const std::string& version, const std::string& date) const {
    std::ostringstream out;
    out << ".\\\" The manual of " << program << "; made by the program itself, from the same table as its --help.\n";
    out << ".TH " << upper(program) << " " << manSection << " \"" << date << "\" \"" << program << " " << version
        << "\" \"Letrario\"\n";
    out << ".SH NAME\n" << roff(program) << " \\- " << roff(summary) << "\n";
    out << ".SH SYNOPSIS\n";
    for (const auto& u : usage) out << ".B " << roff(program) << "\n" << roff(u) << "\n.br\n";
    if (!description.empty()) {
        out << ".SH DESCRIPTION\n";
        std::istringstream paragraphs(description);
        std::string line;
        bool first = true;
        while (std::getline(paragraphs, line)) {
            if (line.empty()) {
                // A blank line starts a new paragraph, except before the first text, where the
                // heading has just done so.
                if (!first) out << ".PP\n";
                continue;
            }
            out << roff(line) << "\n";
            first = false;
        }
    }
    for (const auto& section : sections) {
        out << ".SH " << upper(section.title) << "\n";
        if (!section.text.empty()) out << roff(section.text) << "\n";
        for (const auto& e : section.entries) out << ".TP\n.B " << roff(e.term) << "\n" << roff(e.text) << "\n";
    }
    return out.str();
}

}  // namespace letrario
