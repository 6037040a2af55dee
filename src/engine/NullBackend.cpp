/*
 * Stands in for a window by recording what the engine sends and replaying queued input. Each
 * presented frame is kept whole, and capture later paints that last frame in software, so a
 * capture shows nothing newer than the latest present. Sounds are entered both in a lasting
 * history and in a map of voices still playing, which only stopping or finishing a voice shortens.
 */
#include "engine/NullBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"

namespace letrario {

void NullBackend::pollEvents(std::vector<InputEvent>& out) {
    while (!queued_.empty()) {
        out.push_back(std::move(queued_.front()));
        queued_.pop_front();
    }
}

void NullBackend::present(const DrawList& frame) {
    lastFrame_ = frame;
    ++frames_;
    // The first frame always counts, since lastDrawn_ is still an empty list that it might
    // resemble. Later ones are compared with the last frame counted, not the last presented.
    if (drawn_ == 0 || !frame.looksLike(lastDrawn_)) {
        lastDrawn_ = frame;
        ++drawn_;
    }
}

float NullBackend::textWidth(std::string_view text, float size, bool bold) const {
    // Four characters at size 20 measure 44, or 48 in bold.
    return static_cast<float>(utf8::length(text)) * size * (bold ? 0.6f : 0.55f);
}

int NullBackend::playSound(const std::string& clip, float volume, bool loop) {
    // Numbers start at 1 and are not reused, so an old voice number cannot stop a newer sound.
    const int voice = nextVoice_++;
    played_.push_back({clip, volume, loop, voice});
    playing_[voice] = clip;
    return voice;
}

bool NullBackend::capture(Bitmap& out) {
    const int w = static_cast<int>(size_.x), h = static_cast<int>(size_.y);
    if (w <= 0 || h <= 0) return false;
    out = Bitmap(w, h);
    std::vector<ScreenRect> clips{{0, 0, size_.x, size_.y}};
    auto blend = [&](ScreenRect r, Color c) {
        const ScreenRect& clip = clips.back();
        // Edges round outwards, so a partly covered pixel is painted in full: x 10.2 with width 5
        // covers pixels 10 to 15. The outer bounds keep writes inside the bitmap, even when a
        // fractional window size rounds up past it.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::max(r.x, clip.x))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::max(r.y, clip.y))));
        const int x1 = std::min(w, static_cast<int>(std::ceil(std::min(r.x + r.w, clip.x + clip.w))));
        const int y1 = std::min(h, static_cast<int>(std::ceil(std::min(r.y + r.h, clip.y + clip.h))));
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        const float rgb[3] = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = out.pixel(x, y);
                // White at half alpha over a channel of 0 gives 127.5, stored as 128.
                for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(p[k] * (1 - a) + rgb[k] * 255 * a));
                p[3] = 255;
            }
        }
    };
    for (const auto& cmd : lastFrame_.commands) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Clear:
            case DrawCommand::Kind::Rect:
            case DrawCommand::Kind::Sprite: blend(cmd.rect, cmd.color); break;
            // Halved alpha lets what lies behind a text box show through.
            case DrawCommand::Kind::Text: blend(cmd.rect, cmd.color.withAlpha(cmd.color.a * 0.5f)); break;
            case DrawCommand::Kind::PushClip: {
                const ScreenRect& c = clips.back();
                const float x0 = std::max(c.x, cmd.rect.x), y0 = std::max(c.y, cmd.rect.y);
                const float x1 = std::min(c.x + c.w, cmd.rect.x + cmd.rect.w), y1 = std::min(c.y + c.h, cmd.rect.y + cmd.rect.h);
                // A new clip can only narrow the current one: 80 to 150 inside 0 to 100 leaves 80
                // to 100. Rectangles that do not meet get size zero instead of a negative one.
                clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
                break;
            }
            case DrawCommand::Kind::PopClip:
                // The window's own clip stays, because blend reads clips.back() even after
                // unmatched pops.
                if (clips.size() > 1) clips.pop_back();
                break;
        }
    }
    return true;
}

}  // namespace letrario
