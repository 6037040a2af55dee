// The coin wallet: the balance in the settings store and the one on-screen display kept up to date.
#pragma once
#include <functional>
#include <string>

namespace letrario {

class CoinsHelper {
public:
    static constexpr const char* gameCoins = "game_coins";
    // The most the wallet holds either way (nine digits fit its display); a spend is checked
    // by its caller, so a balance may go below zero.
    static constexpr int kMaxCoins = 999999999;
    // Every coin that came in and went out, for the statistics.
    static constexpr const char* coinsEarned = "coins_earned";
    static constexpr const char* coinsSpent = "coins_spent";

    static int getCoins();
    static std::string getCoinsString();
    static void saveCoins(int coins);
    // A zero or negative amount does nothing.
    static void upCoins(int coins);
    // Does not check the balance: callers ask haveCoins first.
    static void downCoins(int coins);
    static bool haveCoins(int coins);

    // The wallet display of the current screen: shows a balance text, and answers false once its
    // widget is gone (the display then counts as none). Replaced by each screen that has one.
    using Display = std::function<bool(const std::string&)>;
    static void setDisplay(Display display);
    static void updateCoins();

    // The spending rule of every help: with enough coins, spend them and answer true; otherwise
    // call noCoins (the screen shows the "no_coins" notice) and answer false.
    static bool spend(int price, const std::function<void()>& noCoins);
};

}  // namespace letrario
