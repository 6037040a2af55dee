#include "coins/CoinAward.h"

#include <algorithm>

#include "coins/CoinEffect.h"
#include "coins/CoinsHelper.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "settings/GameSettings.h"
#include "engine/World.h"

namespace letrario {
namespace {
constexpr const char* kSequence = "coins";
}  // namespace

void CoinAward::declare(Fields& f) {
    f.templateName("coinEffectPref", coinEffectPref);
    f.object("coinsNewCoins", coinsNewCoins);
    f.object("coinsUpMeter", coinsUpMeter);
    f.object("paquetCoin", paquetCoin);
    f.component("textCoinDown", textCoinDown);
    f.integer("coins", coins);
    f.number("interval", interval);
    f.number("travelTime", travelTime);
    f.boolean("setCounter", setCounter);
    f.actionInt("award", [this](int n) { award(n); });
    f.action("awardCoins", [this] { award(coins); });
    f.action("launchCoins", [this] { launch(coins); });
}

void CoinAward::award(int n) {
    if (n <= 0) {
        Logs::warn("CoinAward: an award of " + std::to_string(n) + " coins awards nothing");
        return;
    }
    if (!gameObject().activeInHierarchy()) {
        // Nothing can fly from a hidden screen, and no top-up would come: credit at once.
        Logs::warn("CoinAward on " + gameObject().path() + " is hidden; crediting " + std::to_string(n) + " coins at once");
        CoinsHelper::upCoins(n);
        return;
    }
    // A second award while the first is still under way adds to the balance it guarantees.
    finishCoins_ = (owed_ > 0 ? finishCoins_ : CoinsHelper::getCoins()) + n;
    owed_ += n;
    launchCoins(n, true);
}

void CoinAward::launch(int n) { launchCoins(n, false); }

void CoinAward::launchCoins(int n, bool owed) {
    if (n <= 0) return;
    if (!gameObject().activeInHierarchy()) {
        Logs::warn("CoinAward: hidden, so the coins are not launched");
        return;
    }
    if (!coinsUpMeter) Logs::warn("CoinAward on " + gameObject().path() + " has no wallet display to fly to");
    if (setCounter && textCoinDown) textCoinDown->setText("+" + std::to_string(n));
    if (GameSettings::reducedMotion()) {
        // No flight: every coin lands at once, counted as a flown one would be.
        for (int i = 0; i < n; ++i) landAtOnce(owed);
        hidePack();
        return;
    }
    pendingLaunch_ += n;
    Sequence& s = startSequence(kSequence);
    s.wait(kFirstCoinDelay);
    for (int i = 0; i < n; ++i) {
        s.then([this, owed] { launchOne(owed); });
        if (i + 1 < n) s.wait(std::max(0.0f, interval));
    }
    s.wait(kPackHideDelay).then([this] { hidePack(); });
}

// The coins of award() are owed until they land; those of launch() belong to the screen.
void CoinAward::launchOne(bool owed) {
    --pendingLaunch_;
    GameObject* parent = coinsNewCoins ? coinsNewCoins : &gameObject();
    GameObject* coin = world().instantiate(coinEffectPref, parent);
    CoinEffect* effect = coin ? coin->getComponent<CoinEffect>() : nullptr;
    if (!effect) {
        // Nothing to fly: the coin is credited at once, so the total stays exact.
        Logs::warn("CoinAward: the template \"" + coinEffectPref + "\" has no CoinEffect; crediting the coin at once");
        if (coin) world().destroy(coin);
        landAtOnce(owed);
        return;
    }
    coin->rect().setWorldPosition(parent->rect().worldPosition());
    effect->setTarget(coinsUpMeter);
    effect->setTextDown(textCoinDown);
    effect->timeTakenDuringLerp = travelTime;
    effect->onLanded = [this, owed] {
        if (owed && owed_ > 0) --owed_;
        if (onCoinLanded) onCoinLanded();
    };
    std::erase_if(flying_, [](const Weak<CoinEffect>& c) { return !c || !c->isLerping(); });
    flying_.emplace_back(effect);
    effect->StartLerping();
}

void CoinAward::landAtOnce(bool owed) {
    if (textCoinDown) CoinEffect::countDown(*textCoinDown);
    CoinsHelper::upCoins(1);
    if (owed && owed_ > 0) --owed_;
    if (onCoinLanded) onCoinLanded();
}

// Coins still on their way from a spawn point inside the pack would vanish with it: they finish
// their flight from this object instead.
void CoinAward::hidePack() {
    if (!paquetCoin) return;
    for (auto& c : flying_) {
        CoinEffect* effect = c.get();
        if (effect && effect->isLerping() && effect->gameObject().isDescendantOf(paquetCoin)) {
            effect->gameObject().setParent(&gameObject(), true);
        }
    }
    paquetCoin->setActive(false);
}

bool CoinAward::launching() const {
    if (pendingLaunch_ > 0) return true;
    return std::any_of(flying_.begin(), flying_.end(), [](const Weak<CoinEffect>& c) { return c && c->isLerping(); });
}

void CoinAward::stop() {
    stopSequences(kSequence);
    pendingLaunch_ = 0;
    for (auto& c : flying_) {
        if (CoinEffect* effect = c.get(); effect && effect->isLerping()) effect->drop();
    }
    flying_.clear();
}

void CoinAward::topUp() {
    stop();
    if (owed_ > 0) CoinsHelper::upCoins(owed_);
    owed_ = 0;
}

void CoinAward::onDisable() { topUp(); }

}  // namespace letrario
