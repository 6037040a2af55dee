// A named-state animation player: keyframed position, scale, rotation and alpha of its object.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace letrario {

// States come from the data file:
//   {"type": "Animator", "defaultState": "Idle",
//    "states": {"Flash": {"duration": 0.6, "loop": false,
//                         "alpha": [[0, 1], [0.3, 0], [0.6, 1]],
//                         "scale": [[0, 1, 1], [0.3, 1.2, 1.2], [0.6, 1, 1]]}}}
// Each track is a list of [time, value...] keys in increasing time, eased linearly:
// "position" (anchored position x, y), "scale" (x, y), "rotation" (degrees), "alpha" (the
// object's canvas group, or else its graphic's fade tint). A state that does not loop holds
// its last keys when it ends. The player advances in game time (or unscaled) while enabled.
class Animator : public Component {
public:
    struct Track {
        std::vector<float> times;
        std::vector<std::vector<float>> values;
    };
    struct State {
        float duration = 0;
        bool loop = false;
        std::map<std::string, Track> tracks;
    };

    // False (and a warning) when there is no such state.
    bool play(const std::string& state);
    void stop();
    bool hasState(const std::string& state) const { return states_.count(state) > 0; }
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float stateTime() const { return time_; }
    bool ignoreTimeScale = false;

    // A state made in code; it lasts at least until its last key.
    void addState(const std::string& name, State state);
    void declare(Fields& f) override;

protected:
    void onEnable() override;
    void update() override;

private:
    void apply();

    std::map<std::string, State> states_;
    std::string defaultState_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace letrario
