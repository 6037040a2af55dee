// Registers the CocoLoco theme list, game (word, keyboard, figure) and results.
#include "modes/cocoloco/CocoLocoComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/cocoloco/ButtonCocoTemaPref.h"
#include "modes/cocoloco/CanvasCocoFinish.h"
#include "modes/cocoloco/CanvasCocoTemes.h"
#include "modes/cocoloco/bl_Char.h"
#include "modes/cocoloco/bl_GameManager.h"
#include "modes/cocoloco/bl_Key.h"
#include "modes/cocoloco/bl_KeyboardManager.h"

namespace letrario {

// Pairs each component class with the text name it is registered under. The names are plain
// strings that the compiler cannot check against the classes, so renaming a class leaves its
// string as it was, and a new component needs its own line here.
void registerCocoLocoComponents(ComponentRegistry& registry) {
    registry.add<CanvasCocoTemes>("CanvasCocoTemes");
    registry.add<ButtonCocoTemaPref>("ButtonCocoTemaPref");
    registry.add<bl_GameManager>("bl_GameManager");
    registry.add<bl_Char>("bl_Char");
    registry.add<bl_Key>("bl_Key");
    registry.add<bl_KeyboardManager>("bl_KeyboardManager");
    registry.add<CanvasCocoFinish>("CanvasCocoFinish");
}

}  // namespace letrario
