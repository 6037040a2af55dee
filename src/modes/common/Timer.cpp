#include "modes/common/Timer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "settings/GameSettings.h"
#include "shell/ColorUtil.h"
#include "shell/SelfVoicing.h"

namespace letrario {

void Timer::declare(Fields& f) {
    f.integer("timeSeconds", timeSeconds);
    f.component("textTime", textTime);
    f.component("timeBar", timeBar);
    f.action("startTime", [this] { startTime(); });
    f.action("resetTime", [this] { resetTime(); });
    f.action("pause", [this] { pause(); });
    f.action("quitPause", [this] { quitPause(); });
    f.actionInt("upTime", [this](int s) { upTime(s); });
}

void Timer::awake() {
    if (timeSeconds < 1) {
        Logs::warn("Timer: timeSeconds " + std::to_string(timeSeconds) + " is not a count-down; using 200");
        timeSeconds = 200;
    }
    // The relaxed clock doubles the whole count, so the bar and the digits agree.
    relaxed_ = GameSettings::relaxedClock();
    if (relaxed_) timeSeconds *= 2;
    seconds = static_cast<float>(timeSeconds);
    refresh();
}

void Timer::startTime() {
    GameSettings::setRelaxedGame(relaxed_);
    resetTime();
    quitPause();
}

void Timer::resetTime() {
    isTimeFinish = false;
    warnedAt_ = std::numeric_limits<int>::max();
    seconds = static_cast<float>(timeSeconds);
    miliseconds = 0;
    refresh();
}

void Timer::upTime(int secondsUp) {
    seconds += static_cast<float>(secondsUp);
    refresh();
}

float Timer::getAmount() const {
    float h = std::trunc(std::fabs(miliseconds));
    return (static_cast<float>(timeSeconds) - (seconds + h / 100.0f)) / static_cast<float>(timeSeconds);
}

std::string Timer::formatSeconds(float value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", static_cast<int>(value));
    return buffer;
}

void Timer::update() {
    if (!isPauseTime) {
        if (miliseconds <= 0) {
            if (seconds >= 0) {
                seconds -= 1;
                warn();
            }
            // What the last frame overshot counts against the new second, so that frames that
            // do not divide a second evenly do not stretch the count-down.
            miliseconds += 100;
        }
        miliseconds -= static_cast<float>(context().time().deltaTime()) * 100.0f;
        refresh();
    }
    if (seconds < 0 && !isTimeFinish) {
        isTimeFinish = true;
        pause();
        if (textTime) textTime->setText("000");
    }
}

// Played by ear, the time left is said as the count reaches each warning, once each; not on
// the first tick of a game, whose whole count the player has just been given.
void Timer::warn() {
    const int left = static_cast<int>(seconds);
    if (left >= warnedAt_ || left >= timeSeconds - 1 || !SelfVoicing::isTimeWarning(left)) return;
    warnedAt_ = left;
    SelfVoicing::say(SelfVoicing::timeLeft(left));
}

void Timer::refresh() {
    if (textTime && seconds >= 0) textTime->setText(formatSeconds(seconds));
    if (timeBar) {
        timeBar->setFillAmount(seconds < 0 ? 1.0f : getAmount());
        if (changecolor && timeBar->fillAmount() > 0.9f) {
            timeBar->setColor(ColorUtil::hexToColor("FF7676"));
            changecolor = false;
        }
    }
}

}  // namespace letrario
