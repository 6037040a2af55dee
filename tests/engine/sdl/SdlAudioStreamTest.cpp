#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/AudioStream.h"
#include "support/OffscreenGame.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A stream that notices being read after it was let go (it is then a freed object in the game).
class WatchedStream : public AudioStream {
public:
    std::size_t pull(std::int16_t* out, std::size_t count) override {
        if (!attached.load()) readAfterDetach = true;
        // A slow stream keeps the audio thread inside its mixing while the game lets go.
        if (pulls.fetch_add(1) % 64 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        for (std::size_t i = 0; i < count; ++i) out[i] = 0;
        return count;
    }
    int sampleRate() const override { return 22050; }
    std::atomic<bool> attached{false};
    std::atomic<bool> readAfterDetach{false};
    std::atomic<int> pulls{0};
};

// The speech stream goes when its screen or the program does: once the backend has let go of
// a stream, its audio thread never reads it again (this used to crash about one exit in 500).
TEST(SdlAudioStreamTest, ADetachedStreamIsNeverReadAgain) {
    test::TempDir data;
    test::OffscreenGame g(std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources", data.path(), 360, 640);
    if (!g.backend.hasAudio()) GTEST_SKIP() << "no audio driver, not even the dummy one";
    WatchedStream stream;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    int rounds = 0;
    while (std::chrono::steady_clock::now() < until) {
        stream.attached = true;
        g.backend.attachStream(&stream);
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 37 * (rounds % 50)));
        g.backend.attachStream(nullptr);
        stream.attached = false;
        ++rounds;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GT(stream.pulls.load(), 0) << "the audio thread did read the stream while it was attached";
    EXPECT_FALSE(stream.readAfterDetach.load());
}

}  // namespace
}  // namespace letrario
