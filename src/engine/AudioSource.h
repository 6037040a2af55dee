// A component that plays sound clips for its object (a screen's effects, a key's click).
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

// Its sounds stop when it is disabled or removed.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    // Plays `clip`, cutting off what this source played with play() before.
    void play();
    // Plays another clip over whatever is playing.
    void playOneShot(const std::string& otherClip, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void declare(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int voice_ = 0;
    std::vector<int> oneShots_;
};

}  // namespace letrario
