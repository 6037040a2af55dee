// Dresses the rosco choice in the timed mode's colours.
#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AspectUtility;
class GameObject;
class Image;
class Text;

class ChangeColorSelectRosco : public Component {
public:
    Color colorBase{0.21f, 0.15f, 0.37f, 1};
    GameObject* cameraGO = nullptr;
    AspectUtility* aspectUtility = nullptr;
    std::vector<Image*> progressBar;
    Image* imageTema = nullptr;
    // Shown only in the timed mode, and hidden in it.
    std::vector<GameObject*> mostrarTemps;
    std::vector<GameObject*> amagarTemps;

    void declare(Fields& f) override;

protected:
    void start() override;
};

}  // namespace letrario
