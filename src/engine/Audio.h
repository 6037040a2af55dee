// Sound output: plays clips by resource name and pauses all game sound at once.
#pragma once
#include <string>

namespace letrario {

class Backend;

class Audio {
public:
    explicit Audio(Backend& backend) : backend_(backend) {}

    // Answers a voice number for stop() and isPlaying(); 0 when nothing can play.
    int play(const std::string& clip, float volume = 1, bool loop = false);
    void stop(int voice);
    bool isPlaying(int voice) const;
    // The global pause: every voice holds while it is set (new ones start held).
    void setPaused(bool paused);
    bool paused() const { return paused_; }

private:
    Backend& backend_;
    bool paused_ = false;
};

}  // namespace letrario
