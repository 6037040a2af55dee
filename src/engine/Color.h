// An RGBA colour with float channels from 0 to 1, written in data files as hex text.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace letrario {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" (opaque) or "#RRGGBBAA", the "#" optional, digits in either case.
    // Anything else (wrong length, a non-hex digit) is no colour.
    static std::optional<Color> fromHex(std::string_view text);
    // The colour names rich text accepts besides hex ("red", "orange", "lime", ...).
    static std::optional<Color> fromName(std::string_view name);
    // Eight upper-case hex digits, no "#".
    std::string toHex() const;

    static Color lerp(const Color& from, const Color& to, float t);
};

}  // namespace letrario
