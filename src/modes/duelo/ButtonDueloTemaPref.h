// One letter of the Duelo list: shows the letter and its best score, and opens the duel on it.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class GameObject;
class Image;
class Text;

class ButtonDueloTemaPref : public Component {
public:
    int tema = 0;  // the level's position in the language's Duelo order, from 1
    GameObject* ImageCandau = nullptr;
    Text* textBestScore = nullptr;
    Text* imageTema = nullptr;  // the letter
    // A star beside the best score: full once the letter is mastered (best of at least the
    // mode's threshold), empty before.
    Image* imageEstrella = nullptr;
    std::string spriteEstrella;
    std::string spriteEstrellaBuida;

    void openTema();
    void setImageTema(const std::string& s);
    void setDesblocked(int bestScore);
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    Button* button_ = nullptr;
};

}  // namespace letrario
