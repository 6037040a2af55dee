/*
 * Holds the code behind several independent screen components and the smoothing step that Appear
 * uses. Each component reads its settings through declare and then works from engine callbacks:
 * Appear and RotateAnim move their object over time and respect the reduced-motion setting,
 * DestroyAfter waits, and DoubleClick counts presses. AspectUtility fits the camera viewport to
 * the screen shape and keeps a second camera for the margins only while they are needed.
 */
#include "shell/MotionHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Logs.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "settings/GameSettings.h"

namespace letrario {

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // A floor on the time keeps the division below from being by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 d = current - target;
    const float maxLength = maxSpeed * smoothTime;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Limits the distance used for this step, which caps the speed; shiftedTarget then lies
    // exactly d away from current.
    if (length > maxLength && length > 0) d = d * (maxLength / length);
    const Vec2 shiftedTarget = current - d;
    const Vec2 w = (velocity + d * omega) * deltaTime;
    velocity = (velocity - w * omega) * k;
    Vec2 result = shiftedTarget + (d + w) * k;
    const Vec2 toTarget = target - current;
    const Vec2 past = result - target;
    // A positive dot product means the step went past the target, so it stops there with no
    // velocity instead of swinging back.
    if (toTarget.x * past.x + toTarget.y * past.y > 0) {
        result = target;
        velocity = {0, 0};
    }
    return result;
}

// --- Appear

void Appear::declare(Fields& f) {
    f.vec2("distance", distance);
    f.number("delay", delay);
    f.number("smoothTime", smoothTime);
}

// Taken before onEnable adds the offset; read later, it would record the shifted place as the
// resting one.
void Appear::awake() { startPos_ = rect().anchoredPosition; }

void Appear::onEnable() {
    if (GameSettings::reducedMotion()) {
        rect().anchoredPosition = startPos_;
        return;
    }
    rect().anchoredPosition = startPos_ + distance;
    velocity_ = {0, 0};
    startSequence("appear").wait(delay).then([this] { move_ = true; });
}

void Appear::fixedUpdate() {
    if (!move_) return;
    rect().anchoredPosition = smoothDamp(rect().anchoredPosition, startPos_, velocity_, smoothTime, 1e30f,
                                         static_cast<float>(context().time().fixedDeltaTime()));
}

// --- DestroyAfter

void DestroyAfter::declare(Fields& f) { f.number("seconds", seconds); }

void DestroyAfter::start() {
    startSequence().wait(seconds).then([this] { world().destroy(this); });
}

// --- DoubleClick

void DoubleClick::declare(Fields& f) {
    f.number("clickdelay", clickdelay);
    f.integer("numeberOfClicks", numeberOfClicks);
    f.calls("onDoubleClick", onDoubleClick);
}

void DoubleClick::onPointerDown(PointerEvent&) {
    const double now = context().time().time();
    clicked_ += 1;
    // The time runs from the first press of a series, not from the previous one. With the
    // defaults, presses at 10.0 and 10.3 fire, while 10.0 and 10.6 do not.
    if (clicked_ == 1) clicktime_ = now;
    if (clicked_ >= static_cast<float>(numeberOfClicks) && now - clicktime_ < clickdelay) {
        // Cleared before the calls run, so they already see a fresh count.
        clicked_ = 0;
        clicktime_ = 0;
        onDoubleClick.invoke();
        return;
    }
    if (clicked_ >= static_cast<float>(numeberOfClicks + 1) || now - clicktime_ > 1.0) clicked_ = 0;
}

// --- RotateAnim

void RotateAnim::declare(Fields& f) { f.number("speed", speed); }

void RotateAnim::update() {
    if (GameSettings::reducedMotion()) return;
    rect().rotation += speed * static_cast<float>(context().time().deltaTime());
}

// --- AspectUtility

void AspectUtility::declare(Fields& f) {
    f.number("wantedAspectRatio", wantedAspectRatio);
    f.color("colorFons", colorFons);
}

AspectUtility::Viewport AspectUtility::fit(float current, float wanted) {
    // Ratios are compared after cutting to two decimals, so 0.5622 against 0.5625 gets the full
    // screen rather than hairline margins.
    auto cut = [](float v) { return std::floor(v * 100.0f) / 100.0f; };
    if (cut(current) == cut(wanted)) return {0, 0, 1, 1};
    if (current <= wanted) {
        // A screen too narrow gets margins above and below: 0.45 against 0.5625 leaves an inset of
        // 0.2, so y is 0.1 and the height 0.8. A screen too wide gets them left and right: 1.125
        // gives x 0.25 and width 0.5.
        const float inset = 1.0f - current / wanted;
        return {0, inset / 2, 1, 1 - inset};
    }
    const float inset = 1.0f - wanted / current;
    return {inset / 2, 0, 1 - inset, 1};
}

void AspectUtility::awake() { setCamera(); }

// The window may be resized at any time on a desktop: fit again when its shape changes.
void AspectUtility::update() {
    const auto& screen = context().screen();
    const float ratio = screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 0;
    if (ratio != lastRatio_) setCamera();
}

void AspectUtility::setColorFons(const Color& c) {
    // Stored as well as applied, so margins created after a later resize get the new colour too.
    colorFons = c;
    if (GameObject* margins = world().find("BackgroundCam", true)) {
        if (auto* cam = margins->getComponent<Camera>()) cam->backgroundColor = c;
    }
}

void AspectUtility::setCamera() {
    Camera* cam = gameObject().getComponent<Camera>();
    if (!cam) {
        if (GameObject* main = world().findWithTag("MainCamera")) cam = main->getComponent<Camera>();
    }
    if (!cam) {
        Logs::error("No camera available");
        return;
    }
    const auto& screen = context().screen();
    if (screen.height() <= 0) return;
    // Remembered only once there is a camera and a screen height, so update tries again until both
    // exist.
    lastRatio_ = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    const Viewport v = fit(lastRatio_, wantedAspectRatio);
    cam->setViewport(v.x, v.y, v.w, v.h);
    GameObject* margins = world().find("BackgroundCam", true);
    if (v.x == 0 && v.y == 0 && v.w == 1 && v.h == 1) {
        if (margins) world().destroy(margins);
        return;
    }
    // Margins from an earlier fit are reused, so resizing does not pile up cameras.
    if (!margins) {
        margins = world().createObject("BackgroundCam");
        auto* back = margins->addComponent<Camera>();
        back->depth = -2147483648.0f;
        back->clearFlags = Camera::ClearFlags::SolidColor;
        back->backgroundColor = colorFons;
        back->cullingMask = 0;
    }
}

}  // namespace letrario
