// Game time, frame duration, fixed step and time scale, as the world hands them to components.
#pragma once

namespace letrario {

// Components read time only from here: nothing in the game reads the system clock.
// Game time is scaled by the time scale (0 stops it); unscaled time always follows the frames.
class GameTime {
public:
    static constexpr double kFixedStep = 0.02;
    // A single frame never counts for more game time than this (a stalled window, a debugger).
    static constexpr double kMaxFrameDuration = 1.0 / 3.0;

    // Game seconds since the world started.
    double time() const { return time_; }
    // Game seconds of this frame; inside fixedUpdate the fixed step.
    double deltaTime() const { return inFixedStep_ ? kFixedStep : delta_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double fixedDeltaTime() const { return kFixedStep; }
    // Game time at the fixed step being run (or last run).
    double fixedTime() const { return fixedTime_; }
    double timeScale() const { return timeScale_; }
    // Negative scales count as 0.
    void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }
    long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Called by the world at the start of each frame; answers how many fixed steps fall in it.
    int beginFrame(double frameDuration);
    void beginFixedStep();
    void endFixedSteps() { inFixedStep_ = false; }

private:
    double time_ = 0;
    double delta_ = 0;
    double unscaledTime_ = 0;
    double unscaledDelta_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    double timeScale_ = 1;
    long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace letrario
