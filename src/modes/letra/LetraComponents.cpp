// Registers the Letra's pair list, game and results.
#include "modes/letra/LetraComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/letra/ButtonLetraTemaPref.h"
#include "modes/letra/CanvasFinishLetra.h"
#include "modes/letra/CanvasGameLetra.h"
#include "modes/letra/CanvasLetraTemes.h"
#include "modes/letra/ClickButtonKeyBoardLetra.h"

namespace letrario {

void registerLetraComponents(ComponentRegistry& registry) {
    registry.add<CanvasLetraTemes>("CanvasLetraTemes");
    registry.add<ButtonLetraTemaPref>("ButtonLetraTemaPref");
    // ClickButtonKeyBoardLetra compares a component's typeName() with this exact string to find
    // the screen it types into. Changing the name here alone would leave the keys on the Letra
    // screen without a target.
    registry.add<CanvasGameLetra>("CanvasGameLetra");
    registry.add<ClickButtonKeyBoardLetra>("ClickButtonKeyBoardLetra");
    registry.add<CanvasFinishLetra>("CanvasFinishLetra");
}

}  // namespace letrario
