#include "engine/GameTime.h"

#include <algorithm>
#include <cmath>

namespace letrario {

int GameTime::beginFrame(double frameDuration) {
    if (!(frameDuration > 0)) frameDuration = 0;  // also catches NaN
    ++frameCount_;
    unscaledDelta_ = frameDuration;
    unscaledTime_ += frameDuration;
    delta_ = std::min(frameDuration, kMaxFrameDuration) * timeScale_;
    time_ += delta_;
    fixedAccumulator_ += delta_;
    // A tiny tolerance keeps fifty frames of 0.02 s from losing a step to rounding.
    const int steps = static_cast<int>(std::floor(fixedAccumulator_ / kFixedStep + 1e-9));
    fixedAccumulator_ -= steps * kFixedStep;
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

void GameTime::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedStep;
}

}  // namespace letrario
