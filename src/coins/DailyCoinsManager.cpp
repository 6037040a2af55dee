#include "coins/DailyCoinsManager.h"

#include "coins/CoinAward.h"
#include "coins/CoinsHelper.h"
#include "coins/DailyBonusDate.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"

namespace letrario {

void DailyCoinsManager::declare(Fields& f) { f.object("coinsUpMeter", coinsUpMeter); }

std::int64_t DailyCoinsManager::getTicks() {
    return DailyBonusDate::parse(Prefs::getString(kDailyCoins, "0")).value_or(0);
}

void DailyCoinsManager::saveTicks() {
    Prefs::setString(kDailyCoins, std::to_string(DailyBonusDate::ticksOfLocalMidnight(clock())));
}

void DailyCoinsManager::onEnable() {
    // A clock set back, or a date stored in the future, grants nothing and keeps the date.
    const auto decision = DailyBonusDate::decide(Prefs::getString(kDailyCoins, "0"), clock());
    if (!decision.grant) return;
    finishCoins_ = CoinsHelper::getCoins() + coinsToUp;
    owed_ = coinsToUp;
    Prefs::setString(kDailyCoins, decision.newStored);
    std::string text = Idioma::getText("daily_coins");
    if (size_t at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(coinsToUp));
    showToast(text, kToastSeconds);
}

void DailyCoinsManager::onDisable() {
    // Coins still flying would land after the top-up and pay twice.
    if (CoinAward* award = noticeAward_.get()) {
        award->stop();
        award->onCoinLanded = nullptr;
    }
    // The timed removal of the notice ends with this component.
    if (GameObject* notice = notice_.get()) world().destroy(notice);
    // The coins that have not landed, counted rather than read off the balance: the first
    // start's coins may arrive while the notice is up.
    if (owed_ > 0) CoinsHelper::upCoins(owed_);
    owed_ = 0;
    finishCoins_ = 0;
}

void DailyCoinsManager::showToast(const std::string& text, double seconds) {
    if (world().findWithTag(kToastTag)) {
        Logs::info("daily bonus: a notice is already on screen; the coins come without one");
        return;
    }
    GameObject* notice = world().instantiate(kToastTemplate);
    if (!notice) return;  // the coins still come with the top-up
    notice_ = notice;
    if (GameObject* label = notice->find("Toast/TextToast")) {
        if (Text* t = label->getComponent<Text>()) t->setText(text);
    }
    if (CoinAward* award = notice->getComponentInChildren<CoinAward>(true)) {
        award->coinsUpMeter = coinsUpMeter;
        award->onCoinLanded = [this] {
            if (owed_ > 0) --owed_;
            // With its last coin in the wallet the notice has nothing more to show: it goes.
            if (owed_ == 0) {
                stopSequences("toast");
                startSequence("toast").wait(kAfterLastCoinSeconds).then([this] {
                    for (GameObject* o : world().findAllWithTag(kToastTag)) world().destroy(o);
                });
            }
        };
        noticeAward_ = award;
    }
    startSequence("toast").wait(seconds).then([this] {
        for (GameObject* o : world().findAllWithTag(kToastTag)) world().destroy(o);
    });
}

}  // namespace letrario
