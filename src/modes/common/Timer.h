// The count-down of the timed screens: whole seconds down from a start, shown as text and as a bar.
#pragma once
#include <limits>

#include "engine/Component.h"

namespace letrario {

class Image;
class Text;

// It never ends a game itself: it raises isTimeFinish, which the owning screen checks every
// frame. It counts game time only, so it holds still while the game gets no time (paused,
// or the window hidden).
class Timer : public Component {
public:
    // Remaining whole seconds; -1 once the time is up.
    float seconds = 0;
    // Hundredths left in the current second, from 100 down to 0.
    float miliseconds = 0;
    bool isTimeFinish = false;
    bool isPauseTime = true;
    int timeSeconds = 200;
    Text* textTime = nullptr;
    Image* timeBar = nullptr;
    // True until the bar has turned red, then false for the rest of the timer's life.
    bool changecolor = true;

    // Starts the count-down of a new game, which is marked relaxed when the count is doubled.
    void startTime();
    bool relaxed() const { return relaxed_; }
    void resetTime();
    void pause() { isPauseTime = true; }
    void quitPause() { isPauseTime = false; }
    void upTime(int secondsUp);
    // Elapsed share of the time: 0 at the start, 1 at the end.
    float getAmount() const;
    // Whole seconds elapsed so far.
    float getSecondsToFinish() const { return static_cast<float>(timeSeconds) - seconds; }
    // The three digits shown for a count ("199", "009").
    static std::string formatSeconds(float seconds);

    void declare(Fields& f) override;

protected:
    void awake() override;
    void update() override;

private:
    void refresh();
    void warn();
    bool relaxed_ = false;
    int warnedAt_ = std::numeric_limits<int>::max();  // the last warning said, in seconds left
};

}  // namespace letrario
