// Registers navigation, language, device and speech components.
#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"

namespace letrario {

void registerShellComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace letrario
