// Registers the Escalera's ladder list, game (rows, zones and tiles) and results.
#include "modes/escalera/EscaleraComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/escalera/ButtonEscaleraTemaPref.h"
#include "modes/escalera/CanvasEscaleraTemes.h"
#include "modes/escalera/CanvasFinishEscalera.h"
#include "modes/escalera/CanvasGameEscalera.h"
#include "modes/escalera/Draggable.h"
#include "modes/escalera/DropZone.h"
#include "modes/escalera/ParaulaSlot.h"

namespace letrario {

// Each type is filed under a string that here repeats its class name. The compiler does not tie
// the two together: renaming a class leaves its string as it was, and changing a string changes
// the key by which the registry knows the type.
void registerEscaleraComponents(ComponentRegistry& registry) {
    registry.add<CanvasEscaleraTemes>("CanvasEscaleraTemes");
    registry.add<ButtonEscaleraTemaPref>("ButtonEscaleraTemaPref");
    registry.add<CanvasGameEscalera>("CanvasGameEscalera");
    registry.add<ParaulaSlot>("ParaulaSlot");
    registry.add<DropZone>("DropZone");
    registry.add<Draggable>("Draggable");
    registry.add<CanvasFinishEscalera>("CanvasFinishEscalera");
}

}  // namespace letrario
