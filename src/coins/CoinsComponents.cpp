// Registers the daily bonus, the coin award animation and its flying coins.
#include "app/GameComponents.h"
#include "coins/CoinAward.h"
#include "coins/CoinEffect.h"
#include "coins/CoinsEffect.h"
#include "coins/DailyCoinsManager.h"
#include "engine/ComponentRegistry.h"

namespace letrario {

void registerCoinsComponents(ComponentRegistry& registry) {
    registry.add<CoinAward>("CoinAward");
    registry.add<CoinEffect>("CoinEffect");
    registry.add<CoinsEffect>("CoinsEffect");
    registry.add<DailyCoinsManager>("DailyCoinsManager");
}

}  // namespace letrario
