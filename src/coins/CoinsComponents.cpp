// Registers the rewards: the daily bonus, the coin award and its flying coins, and the screens
// that list the local boards and medals.
#include "app/GameComponents.h"
#include "coins/CoinAward.h"
#include "coins/CoinEffect.h"
#include "coins/CoinsEffect.h"
#include "coins/DailyCoinsManager.h"
#include "engine/ComponentRegistry.h"
#include "shell/CanvasAchievements.h"
#include "shell/CanvasLeaderboard.h"

namespace letrario {

void registerCoinsComponents(ComponentRegistry& registry) {
    registry.add<CoinAward>("CoinAward");
    registry.add<CoinEffect>("CoinEffect");
    registry.add<CoinsEffect>("CoinsEffect");
    registry.add<DailyCoinsManager>("DailyCoinsManager");
    registry.add<CanvasLeaderboard>("CanvasLeaderboard");
    registry.add<CanvasAchievements>("CanvasAchievements");
}

}  // namespace letrario
