// The component types of the Duelo: letter list, game and results.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerDueloComponents(ComponentRegistry& registry);

}  // namespace letrario
