#include "coins/CoinsHelper.h"

#include "engine/Prefs.h"

#include <algorithm>

namespace letrario {
namespace {
CoinsHelper::Display& display() {
    static CoinsHelper::Display d;
    return d;
}
}  // namespace

// A stored balance outside what the wallet can hold (a damaged or edited store) reads as the
// nearest end of its range.
int CoinsHelper::getCoins() { return std::clamp(Prefs::getInt(gameCoins, 0), -kMaxCoins, kMaxCoins); }

std::string CoinsHelper::getCoinsString() { return std::to_string(getCoins()); }

void CoinsHelper::saveCoins(int coins) { Prefs::setInt(gameCoins, std::clamp(coins, -kMaxCoins, kMaxCoins)); }

// Sums saturate at the ends of the wallet's range instead of wrapping round.
void CoinsHelper::upCoins(int coins) {
    if (coins <= 0) return;
    saveCoins(static_cast<int>(std::min<long long>(static_cast<long long>(getCoins()) + coins, kMaxCoins)));
    Prefs::setInt(coinsEarned, static_cast<int>(std::min<long long>(Prefs::getInt(coinsEarned) + 0LL + coins, kMaxCoins)));
    updateCoins();
}

void CoinsHelper::downCoins(int coins) {
    if (coins > 0)
        Prefs::setInt(coinsSpent, static_cast<int>(std::min<long long>(Prefs::getInt(coinsSpent) + 0LL + coins, kMaxCoins)));
    saveCoins(static_cast<int>(std::max<long long>(static_cast<long long>(getCoins()) - coins, -kMaxCoins)));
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
