// The coin award animation: award coins fly one by one from the pack into the wallet display.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Weak.h"

namespace letrario {

class CoinEffect;
class GameObject;
class Text;

// A results screen places one and calls award(20) when the result earns coins: the balance it
// must reach is noted at once, the coins leave one after another after a second, each landing
// coin adds one, and the pack hides when the last has left. When its object is hidden (the
// player leaves early) the flights stop and the wallet is topped up to that balance, so the
// player gets every coin exactly once.
class CoinAward : public Component {
public:
    static constexpr double kFirstCoinDelay = 1.0;
    static constexpr double kPackHideDelay = 0.2;

    // Template of one flying coin (it carries a CoinEffect).
    std::string coinEffectPref = "CoinEffect";
    // The spawn point inside the pack, the wallet display the coins head for, the pack
    // (hidden at the end) and the counter label the coins count down.
    GameObject* coinsNewCoins = nullptr;
    GameObject* coinsUpMeter = nullptr;
    GameObject* paquetCoin = nullptr;
    Text* textCoinDown = nullptr;
    // How many coins a launch from the data file flies, the time between two departures
    // and each coin's travel time (seconds).
    int coins = 20;
    float interval = 0.1f;
    float travelTime = 0.2f;
    // Writes "+N" on the counter when the coins are launched (otherwise the screen's design
    // makes the counter read so).
    bool setCounter = false;

    // Notes finishCoins = balance + n and launches n coins.
    void award(int n);
    // Launches n coins and guarantees nothing: the screen that launches them tops the wallet
    // up itself (the daily notice, whose screen outlives it).
    void launch(int n);
    // Stops the launch and removes the coins in flight, uncredited.
    void stop();
    // Credits the awarded coins that have not landed yet and forgets the award. Counting the
    // coins rather than comparing balances keeps it exact when other coins arrive meanwhile.
    void topUp();
    // Called as each coin lands, whichever way it was launched.
    std::function<void()> onCoinLanded;

    int finishCoins() const { return finishCoins_; }
    // Coins of the awards that have neither landed nor been topped up.
    int owedCoins() const { return owed_; }
    bool launching() const;

    void declare(Fields& f) override;

protected:
    void onDisable() override;

private:
    void launchCoins(int n, bool owed);
    void launchOne(bool owed);
    // Credits one coin without a flight (reduced motion, or no coin to fly).
    void landAtOnce(bool owed);
    void hidePack();

    int finishCoins_ = 0;
    int owed_ = 0;  // coins of award() not credited yet
    int pendingLaunch_ = 0;  // coins of award() not launched yet
    std::vector<Weak<CoinEffect>> flying_;
};

}  // namespace letrario
