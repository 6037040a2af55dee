// The component types of the Letra: pair list, game and results.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerLetraComponents(ComponentRegistry& registry);

}  // namespace letrario
