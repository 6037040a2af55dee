// The colours a button or input field takes in each of its states.
#pragma once
#include "engine/Color.h"

namespace letrario {

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressed{0.7843f, 0.7843f, 0.7843f, 1};
    Color selected{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabled{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds, unscaled
};

}  // namespace letrario
