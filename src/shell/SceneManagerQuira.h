// Changes screen: every screen of the game is a scene loaded by name.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class SceneManagerQuira : public Component {
public:
    void openScene(const std::string& scene) { openSceneStatic(scene); }
    // Loads the named scene in place of the current one (between frames); an unknown name is
    // logged and the screen stays.
    static void openSceneStatic(const std::string& scene);
    // Stores the time switch, then opens the Rosco's theme list.
    static void openRoscoTime(bool isRoscoTime);
    static void openSceneCocoLocoSelectTema();
    static void openSceneLetraSelectTema();
    static void openSceneDueloSelectTema();
    static std::string loadedLevelName();
    // The moment a full-screen advertisement may be shown; this build shows none.
    static void offerAdvertisement() {}

    void declare(Fields& f) override;

    // Played by ear, the main screen's first showing in a run says the game's name and its keys,
    // so that the game does not open on silence (tests set it back).
    static inline bool welcomed = false;

protected:
    void start() override;
};

}  // namespace letrario
