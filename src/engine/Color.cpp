/*
 * Converts colours between hex text, names and float channels, and blends them. Names resolve
 * through the same hex parser as written colours, so both give identical values.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace letrario {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the result within 0 to 255, which toHex() needs to print exactly two digits
// per channel. Rounding sends 0.5 (127.5) to 128.
int toByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Both accepted lengths are even, so text[i + 1] below stays in range.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits leave the colour opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hexDigit(text[i]);
        int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // In "FF8000" the pair "80" gives 8 × 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::fromName(std::string_view name) {
    struct Named {
        std::string_view name;
        std::string_view hex;
    };
    static constexpr Named names[] = {
        {"black", "000000"}, {"white", "ffffff"}, {"red", "ff0000"},    {"green", "008000"},
        {"lime", "00ff00"},  {"blue", "0000ff"},  {"yellow", "ffff00"}, {"orange", "ffa500"},
        {"grey", "808080"},  {"gray", "808080"},  {"cyan", "00ffff"},   {"magenta", "ff00ff"},
        {"purple", "800080"}, {"brown", "a52a2a"}, {"navy", "000080"},   {"teal", "008080"},
    };
    for (const auto& n : names) {
        // The match is exact and case-sensitive: "red" is found, "Red" is not.
        if (n.name == name) return fromHex(n.hex);
    }
    return std::nullopt;
}

std::string Color::toHex() const {
    // Eight digits and the terminating zero.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", toByte(r), toByte(g), toByte(b), toByte(a));
    return buffer;
}

Color Color::lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace letrario
