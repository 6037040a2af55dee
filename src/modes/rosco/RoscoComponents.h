// The component types of the Rosco: wheel, game, theme and rosco lists and results.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerRoscoComponents(ComponentRegistry& registry);

}  // namespace letrario
