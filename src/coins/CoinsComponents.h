// The component types of the rewards: wallet display, daily bonus, coin award and its flying coins.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerCoinsComponents(ComponentRegistry& registry);

}  // namespace letrario
