// The component types every game mode may place: the count-down.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerModeComponents(ComponentRegistry& registry);

}  // namespace letrario
