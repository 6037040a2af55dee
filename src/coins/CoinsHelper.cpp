#include "coins/CoinsHelper.h"

#include "engine/Prefs.h"

namespace letrario {
namespace {
CoinsHelper::Display& display() {
    static CoinsHelper::Display d;
    return d;
}
}  // namespace

int CoinsHelper::getCoins() { return Prefs::getInt(gameCoins, 0); }

std::string CoinsHelper::getCoinsString() { return std::to_string(getCoins()); }

void CoinsHelper::saveCoins(int coins) { Prefs::setInt(gameCoins, coins); }

void CoinsHelper::upCoins(int coins) {
    if (coins <= 0) return;
    saveCoins(getCoins() + coins);
    updateCoins();
}

void CoinsHelper::downCoins(int coins) {
    saveCoins(getCoins() - coins);
    updateCoins();
}

bool CoinsHelper::haveCoins(int coins) { return getCoins() >= coins; }

void CoinsHelper::setDisplay(Display d) {
    display() = std::move(d);
    updateCoins();
}

void CoinsHelper::updateCoins() {
    if (display() && !display()(getCoinsString())) display() = nullptr;
}

bool CoinsHelper::spend(int price, const std::function<void()>& noCoins) {
    if (!haveCoins(price)) {
        if (noCoins) noCoins();
        return false;
    }
    downCoins(price);
    return true;
}

}  // namespace letrario
