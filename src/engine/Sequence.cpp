/*
 * Chained calls queue steps, and advance() works from the current one until a step is not yet due,
 * the queue ends or the sequence is cancelled. Each completed step calls begin() again, so a wait
 * is measured from when the step before it finished. The first advance() starts the clock if
 * begin() has not.
 */
#include "engine/Sequence.h"

#include "engine/GameTime.h"

namespace letrario {
namespace {
// Frame durations add up in floating point; sixty frames of 1/60 s must make a second.
constexpr double kTolerance = 1e-6;
}  // namespace

Sequence& Sequence::wait(double seconds) {
    steps_.push_back({Kind::Wait, seconds, {}, {}});
    return *this;
}

Sequence& Sequence::waitUnscaled(double seconds) {
    steps_.push_back({Kind::WaitUnscaled, seconds, {}, {}});
    return *this;
}

Sequence& Sequence::waitFrames(int frames) {
    steps_.push_back({Kind::Frames, static_cast<double>(frames), {}, {}});
    return *this;
}

Sequence& Sequence::waitUntil(std::function<bool()> condition) {
    steps_.push_back({Kind::Until, 0, std::move(condition), {}});
    return *this;
}

Sequence& Sequence::then(std::function<void()> action) {
    steps_.push_back({Kind::Action, 0, {}, std::move(action)});
    return *this;
}

void Sequence::begin(const GameTime& time) {
    startGame_ = time.time();
    startUnscaled_ = time.unscaledTime();
    startFrame_ = static_cast<double>(time.frameCount());
    begun_ = true;
}

bool Sequence::advance(const GameTime& time) {
    if (!begun_) begin(time);
    while (!cancelled_ && next_ < steps_.size()) {
        Step& step = steps_[next_];
        switch (step.kind) {
            case Kind::Wait:
                if (time.time() - startGame_ + kTolerance < step.amount) return false;
                break;
            case Kind::WaitUnscaled:
                if (time.unscaledTime() - startUnscaled_ + kTolerance < step.amount) return false;
                break;
            case Kind::Frames:
                // A wait of one frame that became current at frame 10 is over at frame 11.
                if (static_cast<double>(time.frameCount()) - startFrame_ < step.amount) return false;
                break;
            case Kind::Until:
                if (step.until && !step.until()) return false;
                break;
            case Kind::Action: {
                // The action may add steps to this sequence (moving the vector) or cancel it.
                auto action = std::move(step.action);
                ++next_;
                // The index and the clock move on before the action runs, so steps it appends are
                // picked up by this same loop and counted from now.
                begin(time);
                if (action) action();
                continue;
            }
        }
        ++next_;
        // Overshoot is not carried over: a 1 s wait that ends at 1.02 makes a following 1 s wait
        // end at about 2.02 or later.
        begin(time);
    }
    return true;
}

}  // namespace letrario
