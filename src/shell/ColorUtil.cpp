/*
 * Converts between colours and hexadecimal text, and applies colours to buttons and images.
 * Parsing does not fail: digits that are wrong or missing count as zero. Both button setters copy
 * the button's present colour block, change its five state colours and write it back, so the
 * block's other values are kept.
 */
#include "shell/ColorUtil.h"

#include "engine/Button.h"
#include "engine/ColorBlock.h"
#include "engine/Image.h"

namespace letrario {
namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// "80" gives 8 * 16 + 0 = 128, or about 0.5 after the division. A pair that runs past the end of
// the text gives 0.
float byteAt(const std::string& text, size_t at) {
    if (at + 2 > text.size()) return 0;
    return static_cast<float>(hexDigit(text[at]) * 16 + hexDigit(text[at + 1])) / 255.0f;
}
}  // namespace

Color ColorUtil::hexToColor(const std::string& hex) {
    std::string text;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        // Drops a "0x" prefix as well as "#", so "0xFF8000" and "#FF8000" both leave "FF8000". The
        // extra increment skips the x.
        if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
            ++i;
            continue;
        }
        text += hex[i];
    }
    // Alpha is read only from a text of exactly eight digits; with another length the colour is
    // opaque.
    float alpha = text.size() == 8 ? byteAt(text, 6) : 1.0f;
    return Color(byteAt(text, 0), byteAt(text, 2), byteAt(text, 4), alpha);
}

// The alpha argument is ignored, and no "#" is added: 255, 128, 0 gives "FF8000".
std::string ColorUtil::colorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t v : {r, g, b}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

void ColorUtil::setColorToButton(const std::string& colorHex, Button& b) { setColorToButton(hexToColor(colorHex), b); }

void ColorUtil::setColorToButton(const Color& c, Button& b) {
    ColorBlock block = b.colors();
    block.normal = c;
    // The hover and pressed shades are the base colour made darker by a fixed amount: a channel of
    // 0.5 becomes 0.46 and 0.28. Alpha stays the same.
    block.highlighted = Color(c.r - 0.04f, c.g - 0.04f, c.b - 0.04f, c.a);
    block.pressed = Color(c.r - 0.22f, c.g - 0.22f, c.b - 0.22f, c.a);
    block.selected = c;
    block.disabled = c;
    b.setColors(block);
}

void ColorUtil::setColorsToButton(const Color& nc, const Color& hc, const Color& pc, const Color& dc, Button& b) {
    ColorBlock block = b.colors();
    block.normal = nc;
    block.highlighted = hc;
    block.pressed = pc;
    // The selected state takes the disabled colour here, while setColorToButton() gives it the
    // normal one.
    block.selected = dc;
    block.disabled = dc;
    b.setColors(block);
}

void ColorUtil::setButtonTransparent(Button& b) {
    const Color clear(1, 1, 1, 0);
    setColorsToButton(clear, clear, clear, clear, b);
}

void ColorUtil::setImageTransparent(Image& i) { i.setColor(Color(1, 1, 1, 0)); }
void ColorUtil::setImageVisible(Image& i) { i.setColor(Color(1, 1, 1, 1)); }

}  // namespace letrario
