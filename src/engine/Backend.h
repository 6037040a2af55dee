// The platform under the engine: window events, text measuring, drawing, sound and capture.
#pragma once
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/InputEvent.h"
#include "engine/TextMeasurer.h"
#include "engine/Vec2.h"

namespace letrario {

class DrawList;

// One implementation per platform: the window one, and NullBackend for tests and tools.
class Backend : public TextMeasurer {
public:
    // Window size in pixels.
    virtual Vec2 windowSize() const = 0;
    // Events that arrived since the last call, in order.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    // Draws one frame and shows it.
    virtual void present(const DrawList& frame) = 0;
    // The last frame shown, as pixels; false when there is none.
    virtual bool capture(Bitmap& out) = 0;

    // Sound: voices are numbers above 0; a clip is a resource name.
    virtual int playSound(const std::string& clip, float volume, bool loop) = 0;
    virtual void stopSound(int voice) = 0;
    virtual bool isSoundPlaying(int voice) const = 0;
    virtual void setSoundPaused(bool paused) = 0;

    // A picture that arrived while the game runs (PNG bytes), drawn from now on under `name`.
    virtual void addMemoryPicture(const std::string& name, const std::vector<std::uint8_t>& png) {
        (void)name;
        (void)png;
    }
    // Lets the display sleep or keeps it awake.
    virtual void setKeepScreenOn(bool on) { (void)on; }
};

}  // namespace letrario
