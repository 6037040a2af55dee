/*
 * Starts the notice's coin flight from the CoinAward named in its fields or, failing that, the one
 * on its own object; with neither it logs a warning and launches nothing.
 */
#include "coins/CoinsEffect.h"

#include "coins/CoinAward.h"
#include "coins/DailyCoinsManager.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"

namespace letrario {

void CoinsEffect::declare(Fields& f) { f.component("award", award); }

void CoinsEffect::start() {
    CoinAward* target = award ? award : gameObject().getComponent<CoinAward>();
    if (!target) {
        Logs::warn("CoinsEffect on " + gameObject().path() + " has no CoinAward to launch");
        return;
    }
    // The counter reads "+10" before the first coin leaves.
    target->setCounter = true;
    target->launch(DailyCoinsManager::coinsToUp);
}

}  // namespace letrario
