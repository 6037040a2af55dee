// The screen's facts: size in pixels, orientation of the screen and of the device, sleep timeout,
// whether the player can see it.
#pragma once

namespace letrario {

class Screen {
public:
    enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int width() const { return width_; }
    int height() const { return height_; }
    // Portrait when the window is at least as tall as it is wide, else landscape (left).
    Orientation orientation() const {
        return width_ > height_ ? Orientation::LandscapeLeft : Orientation::Portrait;
    }
    // How the device is held: Unknown on a desktop; set by the platform (or a test).
    Orientation deviceOrientation() const { return deviceOrientation_; }
    void setDeviceOrientation(Orientation o) { deviceOrientation_ = o; }
    // Whether the window is shown and has the focus (the game gets no time while it has not).
    bool inForeground() const { return inForeground_; }
    void setInForeground(bool on) { inForeground_ = on; }
    // Seconds before the display may sleep, or kNeverSleep / kSystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    static bool isLandscape(Orientation o) { return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight; }
    static bool isPortrait(Orientation o) { return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown; }

private:
    int width_ = 720;
    int height_ = 1280;
    Orientation deviceOrientation_ = Orientation::Unknown;
    int sleepTimeout_ = kSystemSetting;
    bool inForeground_ = true;
};

}  // namespace letrario
