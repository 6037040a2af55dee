// A headless game on the real Duelo screens over small question banks whose clues name their rows.
#pragma once
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "engine/HeadlessDriver.h"
#include "engine/InputField.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/duelo/CanvasGameDuelo.h"
#include "support/TestSupport.h"

namespace letrario::test {

inline std::filesystem::path dueloResources() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources"; }

// Spanish: three questions for A, one for L, none for Z. English (read by "en", "pt", "it"...):
// K and L, so that a letter's number in the Spanish or Italian alphabet (L is 11) is not its
// number in the English one (L is 12). French: one for A.
inline const std::vector<FixtureRow> kDueloES = {
    {1, "A", 1, 1, "ala", "es-a-ala"},
    {2, "A", 1, 1, "casa#hogar", "es-a-casa"},
    {3, "A", 1, 1, "arco", "es-a-arco"},
    {1, "L", 1, 1, "luna", "es-l-luna"},
};
inline const std::vector<FixtureRow> kDueloEN = {
    {1, "K", 1, 1, "kite", "en-k-kite"},
    {1, "L", 1, 1, "lemon", "en-l-lemon"},
    {1, "A", 1, 1, "apple", "en-a-apple"},
};
inline const std::vector<FixtureRow> kDueloFR = {
    {1, "A", 1, 1, "arbre", "fr-a-arbre"},
};

class DueloGame {
public:
    DueloGame() : driver(dueloResources()) {
        registerGameComponents(driver.registry());
        skipHowToPlay(driver.settings());
        Idioma::setResourcesFolder(dueloResources());
        writeFixtureArchive(dir / "assets", "ES", kDueloES);
        writeFixtureArchive(dir / "assets", "EN", kDueloEN);
        writeFixtureArchive(dir / "assets", "FR", kDueloFR);
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        QuerysBDD::seed(11);
        Frases::seed(3);
        setLanguage("es");
        CoinsHelper::saveCoins(100);
    }
    ~DueloGame() { DataBaseAccess::closeConnection(); }

    void setLanguage(const std::string& code) {
        Idioma::saveIdioma(code);
        Idioma::updateTranslations();
    }

    // Opens the duel on a letter number of the current alphabet, as the letter list does.
    void openDuel(int lletra, int tema = 1) {
        driver.settings().setInt("lletra", lletra);
        driver.settings().setInt("temaRoscos", tema);
        driver.loadScene("DueloGameScene");
        driver.advanceSeconds(1.0);  // the answer button wakes after a second
    }
    CanvasGameDuelo* game() { return driver.world().findComponent<CanvasGameDuelo>(); }
    std::string answer() { return game()->pregunta()->getParaulaUnica(); }
    std::string clue() const { return driver.text("Canvas/ClueCard/TextQuestion"); }

    // Types into the focused answer field and presses Enter, as a player at a desktop does.
    void typeAndEnter(const std::string& text) {
        driver.type(text);
        driver.pressKey(Key::Enter);
    }
    void answerRight() { typeAndEnter(answer()); }
    void answerWrong() { typeAndEnter("zzzz"); }
    std::string scene() { return driver.world().sceneName(); }

    TempDir dir;
    HeadlessDriver driver;
};

}  // namespace letrario::test
