// The daily bonus: ten coins and a notice with flying coins on the first showing of a new day.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Weak.h"

namespace letrario {

class CoinAward;
class GameObject;

class DailyCoinsManager : public Component {
public:
    static constexpr int coinsToUp = 10;
    // The date of the last bonus: ticks of its local midnight, as text.
    static constexpr const char* kDailyCoins = "dailyCoins";
    static constexpr const char* kToastTemplate = "CanvasToastDailyCoins";
    static constexpr const char* kToastTag = "Toast";
    static constexpr double kToastSeconds = 3.5;
    // The notice goes this long after its last coin lands (or at kToastSeconds, if sooner).
    static constexpr double kAfterLastCoinSeconds = 0.3;

    // The calendar moment now (the system clock; tests set their own).
    static inline std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    // The wallet display the notice's coins fly to.
    GameObject* coinsUpMeter = nullptr;

    // Shows the notice with its flying coins, unless a notice is already on screen; every
    // object tagged "Toast" is removed after the given seconds.
    void showToast(const std::string& text, double seconds);
    // The stored bonus date (0 when none, or when it is damaged).
    static std::int64_t getTicks();
    // Stores today's date as the bonus date.
    static void saveTicks();

    int finishCoins() const { return finishCoins_; }
    void declare(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int finishCoins_ = 0;
    int owed_ = 0;  // bonus coins not landed yet
    Weak<GameObject> notice_;
    Weak<CoinAward> noticeAward_;
};

}  // namespace letrario
