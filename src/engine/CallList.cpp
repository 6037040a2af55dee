/*
 * Runs a list of bound operations, unpacking for each the argument that matches its function type.
 */
#include "engine/CallList.h"

namespace letrario {

void CallList::invoke() const {
    auto copy = calls_;  // an operation may rebind the list it was called from
    for (const auto& call : copy) {
        // Tested right before each call, so a component destroyed by an earlier call in this same
        // run is skipped too.
        if (call.target.expired()) continue;
        std::visit(
            [&](const auto& fn) {
                using Fn = std::decay_t<decltype(fn)>;
                if constexpr (std::is_same_v<Fn, std::function<void()>>) {
                    fn();
                } else if constexpr (std::is_same_v<Fn, std::function<void(int)>>) {
                    // std::get throws std::bad_variant_access when the argument holds another
                    // type, so whoever fills a Call must pair action and argument correctly.
                    fn(std::get<int>(call.argument));
                } else if constexpr (std::is_same_v<Fn, std::function<void(float)>>) {
                    fn(std::get<float>(call.argument));
                } else if constexpr (std::is_same_v<Fn, std::function<void(const std::string&)>>) {
                    fn(std::get<std::string>(call.argument));
                } else {
                    fn(std::get<bool>(call.argument));
                }
            },
            call.action);
    }
}

}  // namespace letrario
