// Registers the Rosco's wheel, game, theme and rosco lists and results.
#include "modes/rosco/RoscoComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/rosco/ButtonRoscoPref.h"
#include "modes/rosco/ButtonTemaPref.h"
#include "modes/rosco/CanvasFinish.h"
#include "modes/rosco/CanvasGame.h"
#include "modes/rosco/CanvasRoscos.h"
#include "modes/rosco/CanvasTemes.h"
#include "modes/rosco/ChangeColorSelectRosco.h"
#include "modes/rosco/ClickButtonKeyBoard.h"
#include "modes/rosco/FilaResposta.h"
#include "modes/rosco/LletraRosco.h"
#include "modes/rosco/TecladoRosco.h"

namespace letrario {

// Pairs each component type with a name, and each string here equals its class name. A new Rosco
// component needs its own line in this list to be registered by this function. TecladoRosco is
// added as itself; its base KeyboardRows is not registered here.
void registerRoscoComponents(ComponentRegistry& registry) {
    registry.add<LletraRosco>("LletraRosco");
    registry.add<CanvasGame>("CanvasGame");
    registry.add<ClickButtonKeyBoard>("ClickButtonKeyBoard");
    registry.add<TecladoRosco>("TecladoRosco");
    registry.add<CanvasTemes>("CanvasTemes");
    registry.add<CanvasRoscos>("CanvasRoscos");
    registry.add<ButtonTemaPref>("ButtonTemaPref");
    registry.add<ButtonRoscoPref>("ButtonRoscoPref");
    registry.add<ChangeColorSelectRosco>("ChangeColorSelectRosco");
    registry.add<CanvasFinish>("CanvasFinish");
    registry.add<FilaResposta>("FilaResposta");
}

}  // namespace letrario
