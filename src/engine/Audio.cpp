/*
 * Passes sound requests to the backend and filters out voice 0, so the 0 that play() gives for an
 * empty clip can go straight back to stop() or isPlaying().
 */
#include "engine/Audio.h"

#include "engine/Backend.h"

namespace letrario {

int Audio::play(const std::string& clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    return backend_.playSound(clip, volume, loop);
}

void Audio::stop(int voice) {
    if (voice > 0) backend_.stopSound(voice);
}

bool Audio::isPlaying(int voice) const { return voice > 0 && backend_.isSoundPlaying(voice); }

void Audio::setPaused(bool paused) {
    paused_ = paused;
    backend_.setSoundPaused(paused);
}

}  // namespace letrario
