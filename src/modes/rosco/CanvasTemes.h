// The Rosco theme grid: one button per theme of the language, with its stars and the star total.
#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AspectUtility;
class GameObject;
class Text;

class CanvasTemes : public Component {
public:
    // Stars counted while the grid was built.
    static inline int totalEstrelles = 0;

    Text* totalText = nullptr;
    GameObject* canvasContent = nullptr;
    std::string buttonTemaPref = "RoscoThemeButton";
    Color colorBase{0.21f, 0.15f, 0.37f, 1};
    GameObject* cameraGO = nullptr;
    AspectUtility* aspectUtility = nullptr;
    // Shown only in the timed mode, and hidden in it.
    std::vector<GameObject*> mostrarTemps;
    std::vector<GameObject*> amagarTemps;

    // The mode chip flips between the untimed and the timed grid. A switch made from the
    // keyboard leaves the ring on the chip of the grid it opens.
    void switchMode();

    // The stars a player can earn in the current language and mode: numbered themes × roscos.
    static int getMaxEstrelles(int roscosPerTema);

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    static inline bool ringOnModeChip_ = false;
};

}  // namespace letrario
