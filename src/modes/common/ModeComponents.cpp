// Registers what the game modes share.
#include "modes/common/ModeComponents.h"

#include "engine/ComponentRegistry.h"
#include "modes/common/HowToPlay.h"
#include "modes/common/KeyboardRows.h"
#include "modes/common/Timer.h"

namespace letrario {

// AnswerScreen and ThemeButton are abstract, so they cannot be registered here; each mode's own
// class derives from them.
void registerModeComponents(ComponentRegistry& registry) {
    registry.add<Timer>("Timer");
    registry.add<KeyboardRows>("KeyboardRows");
    registry.add<HowToPlay>("HowToPlay");
}

}  // namespace letrario
