// A headless game on the real Letra screens over a small Spanish bank whose clues name their words.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "engine/HeadlessDriver.h"
#include "engine/InputField.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/letra/CanvasGameLetra.h"
#include "support/TestSupport.h"

namespace letrario::test {

inline std::filesystem::path letraResources() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources"; }

// "AC" (the first pair): four words of every length from 4 to 12, among them "casa" (an A
// twice) and "cáscara" (an accented A). "EL" (the 13th pair): two words of 4 letters and four
// of 5, nothing longer. "OS" has none. Every clue is "pista de " and its word.
inline std::vector<FixtureRow> letraBank() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w = {"casa", "vaca", "cada", "capa", "cáscara", "lema", "elfo",
                                      "lento", "leche", "señal", "letra"};
        // Made-up words, one series per length, to fill the other cells of "AC".
        for (int n = 5; n <= 12; ++n) {
            for (char k : std::string(n == 7 ? "dfg" : "dfgh")) w.push_back(std::string("ca") + k + std::string(n - 3, 'b'));
        }
        return w;
    }();
    static const std::vector<std::string> clues = [] {
        std::vector<std::string> c;
        for (const auto& w : words) c.push_back("pista de " + w);
        return c;
    }();
    std::vector<FixtureRow> rows;
    for (size_t i = 0; i < words.size(); ++i) rows.push_back({1, "A", 1, 1, words[i].c_str(), clues[i].c_str()});
    return rows;
}

class LetraGame {
public:
    LetraGame() : driver(letraResources()) {
        registerGameComponents(driver.registry());
        skipHowToPlay(driver.settings());
        Idioma::setResourcesFolder(letraResources());
        writeFixtureArchive(dir / "assets", "ES", letraBank());
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        QuerysBDD::seed(5);
        Frases::seed(3);
        Idioma::saveIdioma("es");
        Idioma::updateTranslations();
        CoinsHelper::saveCoins(100);
    }
    ~LetraGame() { DataBaseAccess::closeConnection(); }

    // Opens the race on a pair, as the pair list does, and waits for the answer button.
    void openPair(const std::string& pair, int tema = 1) {
        driver.settings().setString("lletras", pair);
        driver.settings().setInt("temaRoscos", tema);
        driver.loadScene("LetraGameScene");
        driver.advanceSeconds(1.0);
    }
    CanvasGameLetra* game() { return driver.world().findComponent<CanvasGameLetra>(); }
    std::string answer() { return game()->pregunta()->getParaulaUnica(); }

    // Types into the focused answer field and presses Enter, as a player at a desktop does.
    void typeAndEnter(const std::string& text) {
        driver.type(text);
        driver.pressKey(Key::Enter);
    }
    // A right answer, then the second until the next word is on screen.
    void solve() {
        typeAndEnter(answer());
        driver.advanceSeconds(1.05);
    }
    std::string scene() { return driver.world().sceneName(); }

    TempDir dir;
    HeadlessDriver driver;
};

}  // namespace letrario::test
