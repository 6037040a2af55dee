// Base64 (the standard alphabet, with padding) for bytes kept in text, such as a cached picture.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrario {

class Base64 {
public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    // Nothing when the text is not Base64 (a wrong letter, a wrong length, padding inside).
    // Line ends and blanks between the groups are skipped.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace letrario
