// How layout space (720 x 1280 reference, y up) maps onto window pixels (y down).
#pragma once
#include <algorithm>

#include "engine/Vec2.h"

namespace letrario {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// The reference resolution is fitted whole into the viewport (the main camera's part of the
// window); the layout root (the canvas) is the viewport in layout units, so it is 720 x 1280
// on a window of that shape and longer on one axis otherwise.
struct ScreenFit {
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    ScreenRect viewport{0, 0, kReferenceWidth, kReferenceHeight};  // pixels
    float scale = 1;                                             // pixels per layout unit

    static ScreenFit forViewport(ScreenRect viewport) {
        ScreenFit fit;
        fit.viewport = viewport;
        fit.scale = std::max(0.0001f, std::min(viewport.w / kReferenceWidth, viewport.h / kReferenceHeight));
        return fit;
    }
    Vec2 canvasSize() const { return {viewport.w / scale, viewport.h / scale}; }
    Vec2 toScreen(Vec2 layout) const { return {viewport.x + layout.x * scale, viewport.y + viewport.h - layout.y * scale}; }
    Vec2 toLayout(Vec2 screen) const {
        return {(screen.x - viewport.x) / scale, (viewport.y + viewport.h - screen.y) / scale};
    }
};

}  // namespace letrario
