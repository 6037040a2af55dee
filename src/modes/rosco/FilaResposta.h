// One line of the results' answer list: a letter of the wheel, its word, and how the player did.
#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class GameObject;
class Image;
class Text;

class FilaResposta : public Component {
public:
    Text* textLletra = nullptr;
    Text* textParaula = nullptr;
    Image* imageLletra = nullptr;
    Image* imageMarca = nullptr;
    std::string spriteCorrecte;
    std::string spriteIncorrecte;
    std::string spriteSenseResposta;
    Color colorCorrecte{0.80f, 0.86f, 0.22f, 1};
    Color colorIncorrecte{0.90f, 0.45f, 0.45f, 1};
    Color colorSenseResposta{0.79f, 0.83f, 0.89f, 1};

    void setResposta(const std::string& lletra, const std::string& paraula, bool correcte, bool incorrecte);
    void declare(Fields& f) override;
};

}  // namespace letrario
