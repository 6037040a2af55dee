// The component types that put the interface language on screen.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerLanguageComponents(ComponentRegistry& registry);

}  // namespace letrario
