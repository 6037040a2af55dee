// The part shared by the drawn widgets (image, text): colour, fades and whether the pointer hits it.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/ScreenFit.h"
#include "engine/Vec2.h"

namespace letrario {

struct DrawState {
    const ScreenFit& fit;
    float alpha = 1;  // canvas groups above
};

// A graphic is drawn in its colour times a fade tint (white at first). Cross-fades move the
// tint, so a widget's own colour (set by a screen or a button's states) is kept apart from
// fades that make it appear or vanish.
class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }

    // Fades the tint to `target` in `duration` seconds (game or unscaled); 0 or less is at once.
    // A new fade replaces the one running. Without useAlpha the tint's alpha stays.
    void crossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    const Color& tint() const { return tint_; }
    bool fading() const { return fading_; }
    // Colour × tint × the alpha of the canvas groups above.
    Color drawnColor(float groupAlpha) const;

    virtual void draw(DrawList& out, const DrawState& state) const = 0;
    // The size the graphic would like for layout groups; false when it has no opinion.
    virtual bool preferredSize(Vec2& size) const {
        (void)size;
        return false;
    }

    void declare(Fields& f) override;

protected:
    void update() override;
    // The rectangle of this object on screen and its rotation.
    ScreenRect screenRect(const DrawState& state, float& angle) const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0;
    double fadeStart_ = 0;
    bool fadeUnscaled_ = false;
    bool fading_ = false;
};

}  // namespace letrario
