/*
 * Works by moving or searching positions in the text and returns new strings, leaving the caller's
 * text as it was.
 */
#include "util/TextUtil.h"

namespace letrario {

std::string TextUtil::trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string TextUtil::replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> TextUtil::split(std::string_view line, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t at = line.find(separator, start);
        // Empty cells are kept: "a,,b," gives "a", "", "b" and "".
        cells.emplace_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return cells;
        start = at + 1;
    }
}

}  // namespace letrario
