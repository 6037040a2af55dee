// Lays out the on-screen keyboard for the letters of the language being played.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace letrario {

class GameObject;

// Each row object receives one key per letter of its row, before the keys the design already
// placed in it (delete, space). The rows follow the question database: Spanish keys carry the
// Ñ, French ones are laid out as the French type, every other language as the English.
class TecladoRosco : public Component {
public:
    std::string keyPref = "RoscoKey";
    std::vector<GameObject*> files;
    std::vector<std::string> rowsES{"QWERTYUIOP", "ASDFGHJKLÑ", "ZXCVBNM"};
    std::vector<std::string> rowsFR{"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"};
    std::vector<std::string> rowsEN{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

    // The rows for a question database ("ES", "FR", "EN").
    const std::vector<std::string>& rowsFor(const std::string& content) const;
    void declare(Fields& f) override;

protected:
    void awake() override;
};

}  // namespace letrario
