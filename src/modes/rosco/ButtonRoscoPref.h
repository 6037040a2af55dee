// One rosco of a theme, with its progress: on the rosco choice and once more on the results.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class Button;
class GameObject;
class Image;
class Text;

class ButtonRoscoPref : public Component {
public:
    static constexpr const char* COLOR_ALEATORI = "FFFFFFCC";

    Image* imageTema = nullptr;
    Image* imageStar = nullptr;
    std::string spriteAleatori;
    Text* textCorrectes = nullptr;
    Text* textRosco = nullptr;
    GameObject* gameObjectLoading = nullptr;
    Image* loadingBar = nullptr;
    // The rosco the button opens; 0 is the theme's random rosco.
    int rosco = 0;
    // On the results screen: shows the rosco just played and opens nothing.
    bool isFinish = false;
    Button* button = nullptr;

    // Shows a rosco's progress: its bar and count, or the star once every letter is right.
    void setCorrecteTantXCent(int correctes);
    void openRosco();
    // Stores the rosco and opens the game.
    static void openRosco(int rosco);

    void declare(Fields& f) override;

protected:
    void onEnable() override;
    void start() override;

private:
    void dressAleatori();
};

}  // namespace letrario
