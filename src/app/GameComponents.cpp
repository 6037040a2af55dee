/*
 * Fills a registry with the engine's component types and then those of each game area, through the
 * areas' own register functions.
 */
#include "app/GameComponents.h"

#include "coins/CoinsComponents.h"
#include "engine/ComponentRegistry.h"
#include "localisation/LanguageComponents.h"
#include "modes/cocoloco/CocoLocoComponents.h"
#include "modes/common/ModeComponents.h"
#include "modes/duelo/DueloComponents.h"
#include "modes/escalera/EscaleraComponents.h"
#include "modes/letra/LetraComponents.h"
#include "modes/rosco/RoscoComponents.h"
#include "shell/ShellComponents.h"

namespace letrario {

// Playing, --check-data and --list-components each fill a fresh registry here, so a type missing
// from this list is unknown to the three alike.
void registerGameComponents(ComponentRegistry& registry) {
    registry.addEngineComponents();
    registerLanguageComponents(registry);
    registerShellComponents(registry);
    registerCoinsComponents(registry);
    registerModeComponents(registry);
    registerRoscoComponents(registry);
    registerDueloComponents(registry);
    registerEscaleraComponents(registry);
    registerLetraComponents(registry);
    registerCocoLocoComponents(registry);
}

}  // namespace letrario
