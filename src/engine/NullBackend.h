// The backend without a window: events come from a queue, text is measured by a fixed rule.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/DrawList.h"

namespace letrario {

// Text is measured as 0.55 of the size per character (0.6 bold) and lines are 1.2 sizes apart,
// so layouts come out the same on every machine. The last frame is kept; a capture paints its
// rectangles, pictures (as their tint) and text (as boxes) into a bitmap. Sounds are recorded
// and play until stopped.
class NullBackend : public Backend {
public:
    struct PlayedSound {
        std::string clip;
        float volume = 1;
        bool loop = false;
        int voice = 0;
    };

    explicit NullBackend(Vec2 windowSize = {720, 1280}) : size_(windowSize) {}

    void setWindowSize(Vec2 size) { size_ = size; }
    void queue(InputEvent event) { queued_.push_back(std::move(event)); }
    const DrawList& lastFrame() const { return lastFrame_; }
    int framesPresented() const { return frames_; }
    // Frames a window would have drawn: those that look different from the last one drawn.
    int framesDrawn() const { return drawn_; }
    const std::vector<PlayedSound>& soundsPlayed() const { return played_; }
    bool soundPaused() const { return soundPaused_; }
    bool keepScreenOn() const { return keepScreenOn_; }
    // Ends a voice as if its clip had run out.
    void finishSound(int voice) { playing_.erase(voice); }

    Vec2 windowSize() const override { return size_; }
    void pollEvents(std::vector<InputEvent>& out) override;
    void present(const DrawList& frame) override;
    bool capture(Bitmap& out) override;
    float textWidth(std::string_view text, float size, bool bold) const override;
    float lineHeight(float size) const override { return size * 1.2f; }
    int playSound(const std::string& clip, float volume, bool loop) override;
    void stopSound(int voice) override { playing_.erase(voice); }
    bool isSoundPlaying(int voice) const override { return playing_.count(voice) > 0; }
    void setSoundPaused(bool paused) override { soundPaused_ = paused; }
    void setKeepScreenOn(bool on) override { keepScreenOn_ = on; }

private:
    Vec2 size_;
    std::deque<InputEvent> queued_;
    DrawList lastFrame_;
    DrawList lastDrawn_;
    int frames_ = 0;
    int drawn_ = 0;
    std::vector<PlayedSound> played_;
    std::map<int, std::string> playing_;
    int nextVoice_ = 1;
    bool soundPaused_ = false;
    bool keepScreenOn_ = false;
};

}  // namespace letrario
