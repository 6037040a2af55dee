// The component types of CocoLoco: theme list, game (word, keyboard, figure) and results.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerCocoLocoComponents(ComponentRegistry& registry);

}  // namespace letrario
