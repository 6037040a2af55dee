/*
 * Holds the tint fade and screen placement that drawn widgets share. A cross-fade stores its
 * start, end and start time, and update() recomputes the tint from the clock each time. Drawing
 * then multiplies that tint into the widget's own colour, which a fade leaves untouched.
 */
#include "engine/Graphic.h"

#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"

namespace letrario {

void Graphic::declare(Fields& f) {
    f.color("color", color_);
    f.boolean("raycastTarget", raycastTarget_);
}

void Graphic::crossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) to.a = tint_.a;
    // A fade needs the world's clock and a non-zero duration, since update() divides by it;
    // otherwise the end tint applies at once.
    if (duration <= 0 || !gameObject().world()) {
        tint_ = to;
        fading_ = false;
        return;
    }
    const GameTime& time = context().time();
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    // Must be the same clock that update() reads; a fade on game time stands still while the time
    // scale is 0.
    fadeStart_ = ignoreTimeScale ? time.unscaledTime() : time.time();
    fading_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    crossFadeColor(tint_.withAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::update() {
    if (!fading_) return;
    const GameTime& time = context().time();
    const double now = fadeUnscaled_ ? time.unscaledTime() : time.time();
    const float t = static_cast<float>((now - fadeStart_) / fadeDuration_);
    tint_ = Color::lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
}

Color Graphic::drawnColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

ScreenRect Graphic::screenRect(const DrawState& state, float& angle) const {
    const RectTransform& r = gameObject().rect();
    const Vec2 centre = state.fit.toScreen(r.worldCenter());
    const Vec2 s = r.worldScale();
    const Vec2 size{r.size().x * s.x * state.fit.scale, r.size().y * s.y * state.fit.scale};
    // Negated because screen y grows downwards, which reverses the sense of a turn.
    angle = -r.toWorld().rotationDegrees();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

}  // namespace letrario
