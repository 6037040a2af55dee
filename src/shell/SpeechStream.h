// Spoken samples on their way from the speech worker to the audio device; safe across threads.
#pragma once
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/AudioStream.h"

namespace letrario {

class SpeechStream : public AudioStream {
public:
    // Samples of one utterance; samples of an utterance cleared since are dropped.
    void push(std::uint64_t utterance, const std::int16_t* samples, size_t count);
    // Takes up to count samples for playback; answers how many were taken.
    size_t pull(std::int16_t* out, size_t count) override;
    // Drops what is waiting and starts a new utterance, whose number it answers.
    std::uint64_t clear();
    std::uint64_t current() const;
    size_t pending() const;
    int sampleRate() const override { return sampleRate_; }
    void setSampleRate(int rate) { sampleRate_ = rate; }

private:
    mutable std::mutex mutex_;
    std::deque<std::int16_t> samples_;
    std::uint64_t utterance_ = 0;
    int sampleRate_ = 22050;
};

}  // namespace letrario
