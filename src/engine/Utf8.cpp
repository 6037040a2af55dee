/*
 * Converts between UTF-8 bytes and code points and maps letter case by arithmetic on code point
 * ranges. decode(), isValid() and length() all step through the text with decodeOne(), so they
 * agree on where a malformed sequence ends. The string versions of the case functions decode, map
 * each code point and encode again, so malformed bytes come back as an encoded U+FFFD.
 */
#include "engine/Utf8.h"

namespace letrario::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one sequence starting at i; advances i. Returns U+FFFD for a malformed one.
char32_t decodeOne(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t cp;
    char32_t min;
    // The lead byte gives the number of following bytes and its own payload bits; min is the
    // smallest code point that needs this length. C3 A9 starts with cp = 3 and ends as (3 << 6) |
    // 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; min = 0x10000; }
    else { ++i; return kReplacement; }
    // i + extra is the index of the last byte needed, so a sequence cut off by the end of the text
    // stops here before any read past it.
    if (i + extra >= s.size()) { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
        // own: E2 41 gives U+FFFD, then 'A'.
        if ((cc & 0xC0) != 0x80) { ++i; return kReplacement; }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    // Overlong forms (C0 80 would give 0, below 0x80), surrogates and values past the Unicode
    // range are refused after the whole sequence was consumed, so each gives one U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}
}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) out.push_back(decodeOne(text, i));
    return out;
}

bool isValid(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t before = i;
        char32_t c = decodeOne(text, i);
        // U+FFFD may also be in the text itself; only its own encoding, EF BF BD, tells that apart
        // from a decoding failure.
        if (c == kReplacement && text.substr(before, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

size_t length(std::string_view text) {
    size_t n = 0;
    size_t i = 0;
    while (i < text.size()) {
        decodeOne(text, i);
        ++n;
    }
    return n;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the top bits and each later byte six more: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += encode(c);
    return out;
}

char32_t toLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;          // Latin-1: À..Þ except ×
    if (c == 0x130) return 'i';                                      // İ
    // In these pairs the capital is even and the small letter follows it, so setting the lowest
    // bit maps 0x100 to 0x101 and leaves 0x101 alone.
    if (c >= 0x100 && c <= 0x137 && c != 0x131) return c | 1;        // Ā..ķ pairs
    // Here the capitals are odd, so the parity test is reversed: 0x139 becomes 0x13A.
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;         // Ĺ..ň
    if (c >= 0x14A && c <= 0x177) return c | 1;                      // Ŋ..ŷ
    if (c == 0x178) return 0xFF;                                     // Ÿ
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;         // Ź..ž
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;       // Greek capitals
    if (c >= 0x410 && c <= 0x42F) return c + 32;                     // Cyrillic А..Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;                     // Ѐ..Џ
    return c;
}

char32_t toUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // Dotless i shares its capital with plain i, so lowering the result gives 'i', not the letter
    // it came from.
    if (c == 0x131) return 'I';
    if (c >= 0x100 && c <= 0x137 && c != 0x130) return c & ~char32_t{1};
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return c & ~char32_t{1};
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
    // Final sigma, 0x3C2, stays as it is: 32 below it lies 0x3A2, which is no letter.
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

std::u32string toLower(std::u32string_view text) {
    std::u32string out(text);
    for (auto& c : out) c = toLower(c);
    return out;
}

std::string toLower(std::string_view text) { return encode(toLower(decode(text))); }

std::string toUpper(std::string_view text) {
    std::u32string t = decode(text);
    for (auto& c : t) c = toUpper(c);
    return encode(t);
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0 || c == 0x2007 ||
           c == 0x202F || c == 0x3000 || (c >= 0x2000 && c <= 0x200A) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace letrario::utf8
