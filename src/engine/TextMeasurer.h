// Measures text as the backend will draw it, so layout and wrapping match the screen.
#pragma once
#include <string_view>

namespace letrario {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of one line of UTF-8 text drawn at `size` pixels.
    virtual float textWidth(std::string_view text, float size, bool bold) const = 0;
    // Distance between two lines drawn at `size` pixels.
    virtual float lineHeight(float size) const = 0;
};

}  // namespace letrario
