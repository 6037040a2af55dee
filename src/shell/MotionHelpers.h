// Small motion helpers a screen design attaches: slide-in, self-removal, multi-tap, spin.
#pragma once
#include <string>

#include "engine/CallList.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Vec2.h"

namespace letrario {

// One step of critically damped smoothing toward a target; the velocity carries between steps.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

// Slides its object in from an offset each time it is shown.
class Appear : public Component {
public:
    Vec2 distance{0, 0};
    float delay = 0;
    float smoothTime = 0.5f;
    void declare(Fields& f) override;

protected:
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

private:
    Vec2 startPos_;
    Vec2 velocity_;
    bool move_ = false;
};

// Removes itself (the component, not its object) after some seconds.
class DestroyAfter : public Component {
public:
    float seconds = 0;
    void declare(Fields& f) override;

protected:
    void start() override;
};

// Fires when its control is pressed a number of times in quick succession.
class DoubleClick : public Component, public PointerHandler {
public:
    float clickdelay = 0.5f;
    int numeberOfClicks = 2;
    CallList onDoubleClick;
    void declare(Fields& f) override;
    unsigned pointerEvents() const override { return Down; }
    void onPointerDown(PointerEvent& e) override;

private:
    float clicked_ = 0;
    double clicktime_ = 0;
};

// Spins its object steadily, in degrees per second.
class RotateAnim : public Component {
public:
    float speed = 1;
    void declare(Fields& f) override;

protected:
    void update() override;
};

// Keeps the designed aspect ratio with coloured margins around the main camera's viewport.
class AspectUtility : public Component {
public:
    float wantedAspectRatio = 720.0f / 1280.0f;
    Color colorFons{0.106f, 0.165f, 0.286f, 1};
    void declare(Fields& f) override;
    // The viewport for a screen of the given width / height ratio: x, y, width, height.
    struct Viewport {
        float x, y, w, h;
    };
    static Viewport fit(float current, float wanted);
    // Changes the margin colour of the running screen.
    void setColorFons(const Color& c);

protected:
    void awake() override;
    void update() override;

private:
    void setCamera();
    float lastRatio_ = 0;
};

}  // namespace letrario
