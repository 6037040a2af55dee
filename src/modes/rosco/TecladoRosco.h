// The Rosco's on-screen keyboard: the shared keyboard rows with the Rosco's key.
#pragma once
#include "modes/common/KeyboardRows.h"

namespace letrario {

class TecladoRosco : public KeyboardRows {
public:
    TecladoRosco() { keyPref = "RoscoKey"; }
};

}  // namespace letrario
