// Colours from hex texts, and the state colours of a button derived from one colour.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace letrario {

class Button;
class Image;

class ColorUtil {
public:
    // "0x" and "#" are ignored; RRGGBB is opaque, RRGGBBAA carries alpha. Digits that are not
    // hex read as 0 (a damaged colour in a design shows black instead of failing).
    static Color hexToColor(const std::string& hex);
    // Six upper-case hex digits of a colour of bytes (alpha left out).
    static std::string colorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    static void setColorToButton(const std::string& colorHex, Button& b);
    static void setColorToButton(const Color& c, Button& b);
    static void setColorsToButton(const Color& nc, const Color& hc, const Color& pc, const Color& dc, Button& b);
    static void setButtonTransparent(Button& b);
    static void setImageTransparent(Image& i);
    static void setImageVisible(Image& i);
};

}  // namespace letrario
