// UTF-8 helpers: decoding to code points, encoding back, and lower-casing.
#pragma once
#include <string>
#include <string_view>

namespace letrario::utf8 {

// Decodes UTF-8; a malformed byte becomes U+FFFD so that lengths stay meaningful.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
std::string encode(char32_t c);
// True when the text is well-formed UTF-8.
bool isValid(std::string_view text);
// Number of code points.
size_t length(std::string_view text);

// Lower case of one code point: Latin (Basic, Latin-1, Extended-A), Greek and Cyrillic.
char32_t toLower(char32_t c);
char32_t toUpper(char32_t c);
std::u32string toLower(std::u32string_view text);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool isSpace(char32_t c);

}  // namespace letrario::utf8
