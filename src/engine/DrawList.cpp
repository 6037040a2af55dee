#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace letrario {
namespace {

long px(float v) { return std::lround(v); }

// The pixels a rectangle covers: its edges rounded to whole pixels.
bool samePixels(const ScreenRect& a, const ScreenRect& b) {
    return px(a.x) == px(b.x) && px(a.y) == px(b.y) && px(a.x + a.w) == px(b.x + b.w) && px(a.y + a.h) == px(b.y + b.h);
}

// The part of a picture shown, measured in the pixels it is drawn at.
bool sameCut(const DrawCommand& a, const DrawCommand& b) {
    const float w = std::max(a.rect.w, b.rect.w), h = std::max(a.rect.h, b.rect.h);
    return px(a.uv.x * w) == px(b.uv.x * w) && px(a.uv.y * h) == px(b.uv.y * h) && px(a.uv.w * w) == px(b.uv.w * w) &&
           px(a.uv.h * h) == px(b.uv.h * h);
}

bool sameColour(const Color& a, const Color& b) {
    auto q = [](float c) { return std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
    return q(a.r) == q(b.r) && q(a.g) == q(b.g) && q(a.b) == q(b.b) && q(a.a) == q(b.a);
}

// A turn or a radial fill, as the distance its outer edge travels in pixels.
float edgeLength(const DrawCommand& c) { return std::max(c.rect.w, c.rect.h) * std::numbers::pi_v<float>; }

}  // namespace

bool DrawCommand::looksLike(const DrawCommand& o) const {
    if (kind != o.kind || sprite != o.sprite || text != o.text || fontSize != o.fontSize || bold != o.bold ||
        fillMethod != o.fillMethod || fillOrigin != o.fillOrigin) {
        return false;
    }
    if (!samePixels(rect, o.rect) || !sameColour(color, o.color) || px(cornerRadius) != px(o.cornerRadius)) return false;
    const float edge = std::max(edgeLength(*this), edgeLength(o));
    if (std::lround(angle / 360.0f * edge) != std::lround(o.angle / 360.0f * edge)) return false;
    if (std::lround(fillAmount * edge) != std::lround(o.fillAmount * edge)) return false;
    return kind != Kind::Sprite || sameCut(*this, o);
}

bool DrawList::looksLike(const DrawList& other) const {
    return commands.size() == other.commands.size() &&
           std::equal(commands.begin(), commands.end(), other.commands.begin(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.looksLike(b); });
}

}  // namespace letrario
