// Operations of components bound in a data file, such as a button's click handlers.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <memory>

namespace letrario {

// An operation a component offers to data files (see Fields::action), with its argument kind.
using Action = std::variant<std::function<void()>, std::function<void(int)>, std::function<void(float)>,
                            std::function<void(const std::string&)>, std::function<void(bool)>>;
using ActionArgument = std::variant<std::monostate, int, float, std::string, bool>;

class CallList {
public:
    struct Call {
        // The component (or object) the operation belongs to; the call is skipped once it is gone.
        std::weak_ptr<char> target;
        Action action;
        ActionArgument argument;
        std::string description;  // "CanvasGame.buttonClickAnswer" for logs
    };

    void add(Call call) { calls_.push_back(std::move(call)); }
    void clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }
    const std::vector<Call>& calls() const { return calls_; }
    // Calls each bound operation in order; one whose component is gone is skipped.
    void invoke() const;

private:
    std::vector<Call> calls_;
};

}  // namespace letrario
