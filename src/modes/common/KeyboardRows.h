// The on-screen keyboard of a game screen: its letter keys laid out as the player's own
// keyboard is, for the interface language.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class GameObject;

// Each row object receives one key (made from keyPref) per letter of its row, before the keys
// the design already placed in it (delete, space). The rows follow the interface language:
// Spanish and Catalan carry the Ñ (Catalan the Ç too), French is AZERTY with its Ç, German and
// Hungarian QWERTZ, every other language QWERTY; a language reads questions whose letters its
// rows hold.
class KeyboardRows : public Component {
public:
    std::string keyPref;
    std::vector<GameObject*> files;

    static const std::vector<std::string>& rowsFor(const std::string& idioma);
    void declare(Fields& f) override;

protected:
    void awake() override;
};

}  // namespace letrario
