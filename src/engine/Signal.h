// A list of listeners called together, such as a button's click or an input field's submit.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace letrario {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for removeListener.
    int addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
        }
    }
    void removeAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    // Listeners added or removed by a listener take effect from the next invoke.
    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, listener] : copy) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace letrario
