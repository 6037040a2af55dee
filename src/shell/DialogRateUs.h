// The rating prompt on the main screen: after enough starts and days, asks the player to rate the game.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>

#include "engine/Component.h"

namespace letrario {

class DialogRateUs : public Component {
public:
    static constexpr int DAYS_UNTIL_PROMPT = 2;
    static constexpr int LAUNCH_UNTIL_PROMPT = 8;
    static constexpr const char* kRateNow = "ImageBackground/Buttons/ButtonRateNow";
    static constexpr const char* kNoThanks = "ImageBackground/Buttons/ButtonNoThanks";
    static constexpr const char* kLater = "ImageBackground/Buttons/ButtonLater";

    // The calendar moment now (the system clock; tests set their own).
    static inline std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    GameObject* body = nullptr;
    void declare(Fields& f) override;

    // Whole seconds since 1 January 1970 UTC.
    static std::int64_t GetCurrentUnixTimestampMillis();
    static std::int64_t daysToMilis() { return std::int64_t(DAYS_UNTIL_PROMPT) * 86400; }
    // A start of the program counts once, however often the main screen comes back; the
    // prompt asks at most once per start. Tests begin a new start with this.
    static void newProgramStart() { countedThisStart_ = askedThisStart_ = false; }

protected:
    void start() override;

private:
    void hide();
    static inline bool countedThisStart_ = false;
    static inline bool askedThisStart_ = false;
};

}  // namespace letrario
