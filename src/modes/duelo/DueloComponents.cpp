// Registers the Duelo's letter list, game and results.
#include "modes/duelo/DueloComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/duelo/ButtonDueloTemaPref.h"
#include "modes/duelo/CanvasDueloTemes.h"
#include "modes/duelo/CanvasFinishDuelo.h"
#include "modes/duelo/CanvasGameDuelo.h"
#include "modes/duelo/ClickButtonKeyBoardDuelo.h"

namespace letrario {

// Adds the types under string keys spelled like their classes. A key is a literal of its own, so
// renaming a class leaves its key unchanged, and whatever looks the type up by that string must be
// kept in step.
void registerDueloComponents(ComponentRegistry& registry) {
    registry.add<CanvasDueloTemes>("CanvasDueloTemes");
    registry.add<ButtonDueloTemaPref>("ButtonDueloTemaPref");
    registry.add<CanvasGameDuelo>("CanvasGameDuelo");
    registry.add<ClickButtonKeyBoardDuelo>("ClickButtonKeyBoardDuelo");
    registry.add<CanvasFinishDuelo>("CanvasFinishDuelo");
}

}  // namespace letrario
