// Registers the wallet display, the daily bonus and the flying coins.
#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"

namespace letrario {

void registerCoinsComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace letrario
