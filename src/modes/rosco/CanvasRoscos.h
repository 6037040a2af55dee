// The header of the rosco choice: the theme chosen, its picture and the stars earned in it.
#pragma once
#include "engine/Component.h"

namespace letrario {

class Image;
class Text;

class CanvasRoscos : public Component {
public:
    static constexpr int ROSCOS_PER_TEMA = 5;

    Image* imageTema = nullptr;
    Text* textTema = nullptr;
    // "★ 2/5": the theme's complete roscos.
    Text* textEstrelles = nullptr;

    // Complete numbered roscos of a theme, in the current language and mode.
    static int getEstrellesTema(int tema);
    void declare(Fields& f) override;

protected:
    void awake() override;
};

}  // namespace letrario
