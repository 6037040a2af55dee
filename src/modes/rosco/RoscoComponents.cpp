// Registers the Rosco's wheel, game, theme and rosco lists and results.
#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"

namespace letrario {

void registerRoscoComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace letrario
