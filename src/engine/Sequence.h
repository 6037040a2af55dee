// A timed sequence owned by a component: waits in game (or unscaled) seconds, then actions.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace letrario {

class GameTime;

// Built by chaining: startSequence().wait(1.0).then([this] { pass(); }).
// The world advances every running sequence once per frame, after the updates: each step that
// is due runs at once, so actions after a finished wait run in the frame the wait ends.
// A wait of d seconds started at game time t ends in the first frame whose game time is at
// least t + d; with time scale 0 it never ends, unless it waits unscaled seconds.
class Sequence {
public:
    explicit Sequence(std::string name = {}) : name_(std::move(name)) {}
    // The first step counts from this moment (the component sets it when it starts the sequence).
    void begin(const GameTime& time);

    Sequence& wait(double seconds);
    Sequence& waitUnscaled(double seconds);
    // Lets the given number of frames pass.
    Sequence& waitFrames(int frames = 1);
    // Checked once per frame; the sequence goes on in the first frame it holds.
    Sequence& waitUntil(std::function<bool()> condition);
    Sequence& then(std::function<void()> action);

    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    bool finished() const { return cancelled_ || next_ >= steps_.size(); }
    const std::string& name() const { return name_; }

    // Runs the steps that are due; answers true when the sequence has nothing left to do.
    bool advance(const GameTime& time);

private:
    enum class Kind { Wait, WaitUnscaled, Frames, Until, Action };
    struct Step {
        Kind kind;
        double amount = 0;
        std::function<bool()> until;
        std::function<void()> action;
    };

    std::string name_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    // When the current step became current.
    double startGame_ = 0;
    double startUnscaled_ = 0;
    double startFrame_ = 0;
    bool begun_ = false;
    bool cancelled_ = false;
};

}  // namespace letrario
