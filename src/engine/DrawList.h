// What one frame draws, in window pixels: rectangles, pictures, text runs and clipping.
#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ScreenFit.h"

namespace letrario {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct DrawCommand {
    enum class Kind { Clear, Rect, Sprite, Text, PushClip, PopClip };
    Kind kind = Kind::Rect;
    ScreenRect rect;    // pixels, y down; before rotation
    float angle = 0;    // degrees, clockwise on screen, about the rectangle's centre
    Color color;
    float cornerRadius = 0;  // pixels (Rect)
    std::string sprite;      // picture name (Sprite)
    // Radial fills are left to the backend; straight fills arrive already cut (rect and uv).
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    ScreenRect uv{0, 0, 1, 1};  // the part of the picture shown, as fractions
    std::string text;           // Text: one run on one line; rect.x/y is its top-left corner
    float fontSize = 0;         // pixels
    bool bold = false;

    // Whether the two would put the same pixels on the screen: a change below a pixel (a bar
    // that grows by a fraction of one, a fade step below one level of a colour channel) does
    // not count, so a frame that differs only so is not drawn again.
    bool looksLike(const DrawCommand& other) const;
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    void clear() { commands.clear(); }
    DrawCommand& add(DrawCommand::Kind kind) {
        commands.emplace_back();
        commands.back().kind = kind;
        return commands.back();
    }
    // Every command looks like its counterpart (see DrawCommand::looksLike).
    bool looksLike(const DrawList& other) const;
};

}  // namespace letrario
