// One button of a mode's level list: its label and best score, a star once mastered; a tap opens the game.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class GameObject;
class Image;
class Text;

// Each mode derives its own, which says what a tap stores and opens.
class ThemeButton : public Component {
public:
    int tema = 0;  // the level's position in the mode's list, from 1
    GameObject* ImageCandau = nullptr;  // a lock, kept hidden: every level is open
    Text* textBestScore = nullptr;
    Text* imageTema = nullptr;  // the label
    // A star beside the best score: full once the level is mastered (best of at least the
    // mode's threshold), empty before.
    Image* imageEstrella = nullptr;
    std::string spriteEstrella;
    std::string spriteEstrellaBuida;

    virtual void openTema() = 0;
    void setImageTema(const std::string& s);
    void setDesblocked(int bestScore);
    void declare(Fields& f) override;

protected:
    // The best score at which the mode counts a level as mastered.
    virtual int llindar() const = 0;
    void awake() override;
    void start() override;

private:
    Button* button_ = nullptr;
};

}  // namespace letrario
