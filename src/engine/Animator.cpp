/*
 * Plays keyframed states on an object by writing its transform and its alpha. States come from the
 * data file through declare or from code through addState, and both end up in one map keyed by
 * name. Starting a state rewinds a shared clock; each update advances that clock and hands it to
 * apply, which samples the state's tracks and writes the results. The current state is kept by
 * name and looked up again on each use, so a name must have been accepted by play before update or
 * apply runs.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Graphic.h"
#include "engine/Logs.h"

namespace letrario {
namespace {

// Numbers per key after the time. Zero means the name is not a track, which declare relies on to
// reject unknown parts.
size_t widthOf(const std::string& track) {
    if (track == "position" || track == "scale") return 2;
    if (track == "rotation" || track == "alpha") return 1;
    return 0;
}

// Clamps outside the keys and interpolates between them. With alpha keys 1 at 0 and 0 at 0.3, t =
// 0.15 gives k = 0.5 and alpha 0.5.
std::vector<float> sample(const Animator::Track& track, float t) {
    const auto& times = track.times;
    if (times.empty()) return {};
    if (t <= times.front()) return track.values.front();
    if (t >= times.back()) return track.values.back();
    // The two returns above leave t strictly inside the range, so a key exists on both sides. When
    // two keys share a time, the later one is taken as prev, which makes a clean jump.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const size_t prev = next - 1;
    const float span = times[next] - times[prev];
    const float k = span > 0 ? (t - times[prev]) / span : 1;
    std::vector<float> out(track.values[prev].size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = track.values[prev][i] + (track.values[next][i] - track.values[prev][i]) * k;
    return out;
}

}  // namespace

void Animator::declare(Fields& f) {
    f.text("defaultState", defaultState_);
    f.boolean("ignoreTimeScale", ignoreTimeScale);
    f.custom("states", [&](const DataNode& states) {
        if (!states.isObject()) {
            f.error(states, "expected an object of states");
            return;
        }
        for (const auto& member : states.members()) {
            const DataNode& s = member.value;
            if (!s.isObject()) {
                f.error(s, "the state \"" + member.key + "\" must be an object");
                continue;
            }
            State state;
            for (const auto& part : s.members()) {
                const DataNode& v = part.value;
                if (part.key == "duration") {
                    if (v.isNumber() && v.asNumber() >= 0) state.duration = static_cast<float>(v.asNumber());
                    else f.error(v, "duration: expected a number of seconds");
                } else if (part.key == "loop") {
                    if (v.isBool()) state.loop = v.asBool();
                    else f.error(v, "loop: expected true or false");
                } else if (size_t width = widthOf(part.key)) {
                    Track track;
                    bool ok = v.isList() && !v.items().empty();
                    if (!ok) f.error(v, part.key + ": expected a list of keys [time, value...]");
                    for (const auto& key : ok ? v.items() : std::vector<DataNode>{}) {
                        bool good = key.isList() && key.items().size() == width + 1;
                        for (size_t i = 0; good && i < key.items().size(); ++i) good = key.items()[i].isNumber();
                        const float time = good ? static_cast<float>(key.items()[0].asNumber()) : 0;
                        // Equal times pass, so a track can step at once from one value to another;
                        // only going back in time is refused.
                        if (good && !track.times.empty() && time < track.times.back()) good = false;
                        if (!good) {
                            f.error(key, part.key + ": each key is [time" + (width == 2 ? ", x, y]" : ", value]") +
                                             " with times in increasing order");
                            ok = false;
                            break;
                        }
                        track.times.push_back(time);
                        std::vector<float> values;
                        for (size_t i = 1; i < key.items().size(); ++i) values.push_back(static_cast<float>(key.items()[i].asNumber()));
                        track.values.push_back(std::move(values));
                    }
                    // One bad key drops its whole track, while the state keeps its other parts.
                    if (ok) {
                        state.duration = std::max(state.duration, track.times.back());
                        state.tracks[part.key] = std::move(track);
                    }
                } else {
                    f.error(v, "unknown part \"" + part.key + "\" of a state (duration, loop, position, scale, rotation, alpha)");
                }
            }
            states_[member.key] = std::move(state);
        }
    });
    f.actionText("play", [this](const std::string& s) { play(s); });
    f.action("stop", [this] { stop(); });
}

// Stores the state under its name, replacing an earlier one. Times must not decrease, and each
// needs a matching entry in values: two numbers for position and scale, one for rotation and
// alpha.
void Animator::addState(const std::string& name, State state) {
    for (const auto& [track, keys] : state.tracks) {
        if (!keys.times.empty()) state.duration = std::max(state.duration, keys.times.back());
    }
    states_[name] = std::move(state);
}

// A state still in progress carries on when the object is enabled again; after a stop or a
// finished state, the default starts from zero.
void Animator::onEnable() {
    if (!defaultState_.empty() && !playing_) play(defaultState_);
}

// An unknown name leaves the running state untouched. Playing the current state again restarts it.
bool Animator::play(const std::string& state) {
    if (!hasState(state)) {
        Logs::warn("Animator on " + gameObject().path() + ": no state \"" + state + "\"");
        return false;
    }
    current_ = state;
    time_ = 0;
    playing_ = true;
    // Shows the first keys at once instead of leaving the old pose until the next update.
    apply();
    return true;
}

// Freezes the pose and the clock; there is no resume, since play rewinds.
void Animator::stop() { playing_ = false; }

void Animator::update() {
    if (!playing_) return;
    const GameTime& t = context().time();
    time_ += static_cast<float>(ignoreTimeScale ? t.unscaledDeltaTime() : t.deltaTime());
    const State& state = states_.at(current_);
    if (time_ >= state.duration && !state.loop) {
        // Lands exactly on the end: a 0.6 second state reaching 0.62 is sampled at 0.6.
        time_ = state.duration;
        apply();
        playing_ = false;
        return;
    }
    apply();
}

void Animator::apply() {
    const State& state = states_.at(current_);
    float t = time_;
    // Only the sampled time wraps, while time_ keeps growing: 1.5 in a 0.6 second loop samples
    // 0.3. The duration test avoids fmod by zero, which gives NaN.
    if (state.loop && state.duration > 0) t = std::fmod(time_, state.duration);
    RectTransform& r = rect();
    for (const auto& [name, track] : state.tracks) {
        const std::vector<float> v = sample(track, t);
        // A track without keys yields no values, so indexing v would be out of range.
        if (v.empty()) continue;
        if (name == "position") {
            r.anchoredPosition = {v[0], v[1]};
            r.setLocalPosition(r.localPosition());
        } else if (name == "scale") {
            r.scale = {v[0], v[1]};
        } else if (name == "rotation") {
            r.rotation = v[0];
        } else if (name == "alpha") {
            // The canvas group takes precedence over the graphic; with neither, the track has no
            // effect.
            if (auto* group = gameObject().getComponent<CanvasGroup>()) {
                group->alpha = v[0];
            } else if (auto* g = gameObject().getComponent<Graphic>()) {
                g->crossFadeAlpha(v[0], 0, true);
            }
        }
    }
}

}  // namespace letrario
