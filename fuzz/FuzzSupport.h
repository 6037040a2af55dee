// What every fuzz target shares: a silent log and a way to stop on a broken promise.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Logs.h"

namespace letrario::fuzz {

// The inputs are damaged on purpose: their log lines are expected and would only slow the run.
inline void silenceLogs() {
    Logs::setSink([](Logs::Level, std::string_view) {});
}

// A property the code promises that the input broke: the fuzzer keeps the input as a crash.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

}  // namespace letrario::fuzz
