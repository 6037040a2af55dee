// The component types of the Escalera: ladder list, game (rows, zones and tiles) and results.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerEscaleraComponents(ComponentRegistry& registry);

}  // namespace letrario
