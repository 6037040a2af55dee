/*
 * Turns an image into at most one draw command. Horizontal and vertical fills are cut here, by
 * shrinking the rectangle and the picture's uv range together so that the visible part is not
 * squashed. A radial fill keeps the whole rectangle and passes its amount on in the command.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/Fields.h"

namespace letrario {

void Image::declare(Fields& f) {
    Graphic::declare(f);
    f.sprite("sprite", sprite_);
    f.choice("imageType", type_, {{"simple", Type::Simple}, {"filled", Type::Filled}});
    f.choice("fillMethod", fillMethod_,
             {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical},
              {"radial360", FillMethod::Radial360}});
    f.integer("fillOrigin", fillOrigin_);
    f.number("fillAmount", fillAmount_);
    f.number("cornerRadius", cornerRadius_);
    // Scene data bypasses setFillAmount(), so the range is enforced here as well.
    fillAmount_ = std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::draw(DrawList& out, const DrawState& state) const {
    const Color c = drawnColor(state.alpha);
    if (c.a <= 0) return;
    float angle = 0;
    ScreenRect r = screenRect(state, angle);
    ScreenRect uv{0, 0, 1, 1};
    const bool filled = type_ == Type::Filled;
    if (filled && fillAmount_ <= 0) return;
    if (filled && fillMethod_ == FillMethod::Horizontal) {
        const float w = r.w * fillAmount_;
        if (fillOrigin_ == 1) {
            // From the right, the right edge stays put: x 100, width 200 and amount 0.25 give x
            // 250, width 50 and uv from 0.75 to 1.
            r.x += r.w - w;
            uv.x = 1 - fillAmount_;
        }
        r.w = w;
        uv.w = fillAmount_;
    } else if (filled && fillMethod_ == FillMethod::Vertical) {
        const float h = r.h * fillAmount_;
        if (fillOrigin_ == 1) {
            uv.h = fillAmount_;  // from the top: keep the upper part
        } else {
            r.y += r.h - h;  // from the bottom (screen y grows downwards)
            uv.y = 1 - fillAmount_;
            uv.h = fillAmount_;
        }
        r.h = h;
    }
    DrawCommand& cmd = out.add(sprite_.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite);
    cmd.rect = r;
    cmd.angle = angle;
    cmd.color = c;
    cmd.sprite = sprite_;
    cmd.uv = uv;
    cmd.cornerRadius = cornerRadius_ * state.fit.scale;
    if (filled) {
        cmd.fillMethod = fillMethod_;
        // Straight fills are already cut, so they report 1; passing the amount again would ask for
        // a second cut.
        cmd.fillAmount = fillMethod_ == FillMethod::Radial360 ? fillAmount_ : 1;
        cmd.fillOrigin = fillOrigin_;
    }
}

}  // namespace letrario
