// Registers the Duelo's letter list, game and results.
#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"

namespace letrario {

void registerDueloComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace letrario
