// One theme of the CocoLoco list: its picture, name and best score; a click starts a game on it.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class GameObject;
class Image;
class Text;

class ButtonCocoTemaPref : public Component {
public:
    int tema = 0;  // the number in the list; 16 is the random theme
    Image* imageTema = nullptr;
    GameObject* ImageCandau = nullptr;  // every theme is open: kept hidden
    Text* textBestScore = nullptr;
    Text* textTema = nullptr;
    // A star beside the best: full once the theme is mastered, empty before.
    Image* imageEstrella = nullptr;
    std::string spriteEstrella;
    std::string spriteEstrellaBuida;

    // Stores the theme (16 as 0) and opens the game.
    void openTema();
    void setImageTema(const std::string& s);
    void setTemaText(const std::string& s);
    void setDesblocked(int bestScore);
    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace letrario
