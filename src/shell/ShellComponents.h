// The component types of navigation, device, speech, menus, dialogs and the boards and medals screens.
#pragma once

namespace letrario {

class ComponentRegistry;

void registerShellComponents(ComponentRegistry& registry);

}  // namespace letrario
