/*
 * Queues samples between a producer and a consumer under one mutex. Each clear() moves the
 * utterance number on, which turns later pushes for older utterances into no-ops.
 */
#include "shell/SpeechStream.h"

#include <algorithm>

namespace letrario {

void SpeechStream::push(std::uint64_t utterance, const std::int16_t* samples, size_t count) {
    std::lock_guard lock(mutex_);
    // After clear() answers 5, a push still numbered 4 is dropped here.
    if (utterance != utterance_) return;
    samples_.insert(samples_.end(), samples, samples + count);
}

size_t SpeechStream::pull(std::int16_t* out, size_t count) {
    std::lock_guard lock(mutex_);
    // Short or empty queues give fewer samples; the rest of out is left untouched.
    size_t n = std::min(count, samples_.size());
    std::copy(samples_.begin(), samples_.begin() + static_cast<long>(n), out);
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<long>(n));
    return n;
}

std::uint64_t SpeechStream::clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    return ++utterance_;
}

std::uint64_t SpeechStream::current() const {
    std::lock_guard lock(mutex_);
    return utterance_;
}

size_t SpeechStream::pending() const {
    std::lock_guard lock(mutex_);
    return samples_.size();
}

}  // namespace letrario
