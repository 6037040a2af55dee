// A mono stream of 16-bit samples that the backend plays on a channel of its own, beside the
// sound effects. The backend pulls from its audio thread, so an implementation must be safe
// across threads.
#pragma once
#include <cstddef>
#include <cstdint>

namespace letrario {

class AudioStream {
public:
    virtual ~AudioStream() = default;
    // Takes up to count samples for playback; answers how many were taken (fewer plays silence).
    virtual std::size_t pull(std::int16_t* out, std::size_t count) = 0;
    virtual int sampleRate() const = 0;
};

}  // namespace letrario
