// Every component type the game's data files may name: the engine's and the game's own.
#pragma once

namespace letrario {

class ComponentRegistry;

// Each area registers its own types (registerXComponents in its folder); the program is
// assembled here, the one place that knows every area. A new mode adds its call here.
void registerGameComponents(ComponentRegistry& registry);

}  // namespace letrario
