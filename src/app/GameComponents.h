// Every component type the game's data files may name: the engine's and the game's own.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerGameComponents(ComponentRegistry& registry);

// One registration function per area, each in its own folder.
void registerShellComponents(ComponentRegistry& registry);
void registerCoinsComponents(ComponentRegistry& registry);
void registerRoscoComponents(ComponentRegistry& registry);
void registerDueloComponents(ComponentRegistry& registry);

}  // namespace letrario
