/*
 * Gives components access to their object's world and runs their timed sequences. startSequence()
 * adds to a list that advanceSequences() walks and then sweeps of finished entries. Actions may
 * start or stop sequences during that walk, so the list is built to change under it.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/World.h"

namespace letrario {

Component::~Component() = default;

RectTransform& Component::rect() const { return gameObject_->rect(); }

// There is no null check here or in world(): the object must be in a world when either is called.
EngineContext& Component::context() const { return gameObject_->world()->context(); }

World& Component::world() const { return *gameObject_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ && gameObject_->world()) gameObject_->world()->enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && gameObject_->world();
}

Sequence& Component::startSequence(std::string name) {
    auto sequence = std::make_shared<Sequence>(std::move(name));
    if (!gameObject_ || !gameObject_->activeInHierarchy() || removing_) {
        Logs::warn("a timed sequence cannot start on " + (gameObject_ ? gameObject_->path() : std::string("a component")) +
                   ": its object is not active");
        sequence->cancel();
        // The caller gets a reference even on refusal, so something must own the cancelled
        // sequence. It lives here until the next refusal replaces it.
        discarded_ = sequence;
        return *discarded_;
    }
    sequence->begin(context().time());
    sequences_.push_back(sequence);
    return *sequences_.back();
}

void Component::stopSequences(std::string_view name) {
    for (auto& s : sequences_) {
        // Entries are cancelled but not erased, so an action may call this in the middle of
        // advanceSequences() without shifting its indexes.
        if (s->name() == name) s->cancel();
    }
}

void Component::stopAllSequences() {
    for (auto& s : sequences_) s->cancel();
    sequences_.clear();
    // Tells a walk in progress that its list was emptied, which the size alone would not show if
    // an action then started new sequences.
    ++sequenceGeneration_;
}

size_t Component::runningSequences() const {
    return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->finished(); }));
}

void Component::advanceSequences() {
    if (sequences_.empty()) return;
    const unsigned generation = sequenceGeneration_;
    const GameTime& time = context().time();
    // Sequences started by an action join the walk and run their first steps in this frame.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        // The copied pointer keeps the sequence alive while it runs, even if its action clears the
        // list or makes it reallocate. For the same reason the loop uses an index, not an
        // iterator.
        std::shared_ptr<Sequence> s = sequences_[i];
        if (!s->finished()) s->advance(time);
        // Sequences started after the clearing wait for the next call.
        if (generation != sequenceGeneration_) return;  // all were stopped by an action
    }
    std::erase_if(sequences_, [](const auto& s) { return s->finished(); });
}

}  // namespace letrario
