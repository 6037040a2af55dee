// Plain text helpers that any part of the program may use: blanks trimmed, replacements, cells of a line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace letrario {

class TextUtil {
public:
    // The text without the ASCII blanks (space, tab, line ends, vertical tab, form feed) at its ends.
    static std::string trim(std::string_view text);
    // Every occurrence of `from` replaced by `to`.
    static std::string replaceAll(std::string text, std::string_view from, std::string_view to);
    // The cells of a line between separators (a line without one is one cell).
    static std::vector<std::string> split(std::string_view line, char separator);
};

}  // namespace letrario
