// One ladder of the Escalera list: its number and best score; a tap opens the ladder.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class GameObject;
class Image;
class Text;

class ButtonEscaleraTemaPref : public Component {
public:
    int tema = 0;  // the ladder's number, from 1
    GameObject* ImageCandau = nullptr;
    Text* textBestScore = nullptr;
    Text* imageTema = nullptr;  // the number
    // A star beside the best score: full once the ladder is complete, empty before.
    Image* imageEstrella = nullptr;
    std::string spriteEstrella;
    std::string spriteEstrellaBuida;
    GameObject* focusRing = nullptr;  // shown while the keyboard's focus is on the ladder

    void openTema();
    void setImageTema(const std::string& s);
    void setDesblocked(int bestScore);
    void setFocus(bool focus);
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    Button* button_ = nullptr;
};

}  // namespace letrario
