#include "app/GameComponents.h"

#include "engine/ComponentRegistry.h"

namespace letrario {

void registerGameComponents(ComponentRegistry& registry) {
    registry.addEngineComponents();
    registerShellComponents(registry);
    registerCoinsComponents(registry);
    registerRoscoComponents(registry);
    registerDueloComponents(registry);
}

}  // namespace letrario
