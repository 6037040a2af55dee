/*
 * Tracks the voices one component has started: a single main voice from play(), and a list of
 * overlapping ones from playOneShot(). Enabling may start the main clip, and disabling stops both
 * kinds.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace letrario {

void AudioSource::declare(Fields& f) {
    f.sound("clip", clip);
    f.number("volume", volume);
    f.boolean("loop", loop);
    f.boolean("playOnAwake", playOnAwake);
    f.action("play", [this] { play(); });
    f.action("stop", [this] { stop(); });
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    Audio& audio = context().audio();
    // Stopping first matters because voice_ is overwritten next; a looping voice whose number was
    // lost could no longer be stopped from here.
    audio.stop(voice_);
    voice_ = audio.play(clip, volume, loop);
}

void AudioSource::playOneShot(const std::string& otherClip, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    Audio& audio = context().audio();
    // Finished voices are dropped on each new shot, which keeps the list from growing.
    std::erase_if(oneShots_, [&](int v) { return !audio.isPlaying(v); });
    if (int v = audio.play(otherClip, volume * volumeScale, false)) oneShots_.push_back(v);
}

void AudioSource::stop() {
    // context() goes through the world pointer, so an object outside a world has to return before
    // it.
    if (!gameObject().world()) return;
    Audio& audio = context().audio();
    audio.stop(voice_);
    voice_ = 0;
    for (int v : oneShots_) audio.stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (!gameObject().world()) return false;
    const Audio& audio = context().audio();
    if (audio.isPlaying(voice_)) return true;
    for (int v : oneShots_) {
        if (audio.isPlaying(v)) return true;
    }
    return false;
}

}  // namespace letrario
