// Registers the rewards: the wallet display, the daily bonus, the coin award and its flying coins.
#include "coins/CoinsComponents.h"

#include "coins/CoinAward.h"
#include "coins/CoinEffect.h"
#include "coins/CoinsDisplay.h"
#include "coins/CoinsEffect.h"
#include "coins/DailyCoinsManager.h"
#include "engine/ComponentRegistry.h"

namespace letrario {

void registerCoinsComponents(ComponentRegistry& registry) {
    registry.add<CoinsDisplay>("CoinsHelper");
    registry.add<CoinAward>("CoinAward");
    registry.add<CoinEffect>("CoinEffect");
    registry.add<CoinsEffect>("CoinsEffect");
    registry.add<DailyCoinsManager>("DailyCoinsManager");
}

}  // namespace letrario
