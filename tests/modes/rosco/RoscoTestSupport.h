// A headless game on the real Rosco screens over small question banks whose clues name their letters.
#pragma once
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "content/GameControlPrefs.h"
#include "content/QuerysBDD.h"
#include "engine/Button.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/rosco/CanvasGame.h"
#include "modes/rosco/LletraRosco.h"
#include "progress/GamePref.h"
#include "settings/TemesPref.h"
#include "shell/Util.h"
#include "support/TestSupport.h"

namespace letrario::test {

inline std::filesystem::path roscoResources() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources"; }

// The answer the fixture gives a letter in a rosco: "bola" for B in rosco 1, "bita" in rosco 2.
inline std::string fixtureAnswer(const std::string& letter, int rosco) {
    return utf8::toLower(letter) + (rosco == 1 ? "ola" : "ita");
}
// The clue names its database, rosco and letter, so a test can tell which row a tile drew.
inline std::string fixtureClue(const std::string& content, int rosco, const std::string& letter) {
    return content + " " + std::to_string(rosco) + " " + letter;
}

// Theme 1 of each database: rosco 1 holds every letter of the database's alphabet; rosco 2
// lacks Q (a gap in the content). P of rosco 1 is "perro", so that "perros" is forgiven.
inline std::vector<FixtureRow> fixtureRows(const std::string& content) {
    static std::deque<std::string> texts;  // FixtureRow keeps pointers
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<FixtureRow> rows;
    for (int rosco = 1; rosco <= 2; ++rosco) {
        for (const auto& letter : GameControlPrefs::getLletresContingut(content)) {
            if (rosco == 2 && letter == "Q") continue;
            std::string answer = rosco == 1 && letter == "P" ? "perro" : fixtureAnswer(letter, rosco);
            rows.push_back({1, keep(letter), rosco, rosco, keep(answer), keep(fixtureClue(content, rosco, letter))});
        }
    }
    return rows;
}

class RoscoGame {
public:
    RoscoGame() : driver(roscoResources()) {
        registerGameComponents(driver.registry());
        skipHowToPlay(driver.settings());
        Idioma::setResourcesFolder(roscoResources());
        for (const char* content : {"ES", "EN", "FR"}) writeFixtureArchive(dir / "assets", content, fixtureRows(content));
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        QuerysBDD::seed(5);
        Frases::seed(3);
        setLanguage("es");
        CoinsHelper::saveCoins(100);
        Util::openUrl = [this](const std::string& url) { return driver.context().urlOpener().open(url); };
    }
    ~RoscoGame() {
        Util::openUrl = nullptr;
        DataBaseAccess::closeConnection();
    }

    void setLanguage(const std::string& code) {
        Idioma::saveIdioma(code);
        Idioma::updateTranslations();
    }
    // Opens the game on a theme and rosco, as the rosco choice does, and waits until the
    // answer button wakes.
    void open(int tema, int rosco, bool timed = false) {
        GamePref::saveTimeRosco(timed);
        TemesPref::saveTema(tema);
        TemesPref::saveRosco(rosco);
        driver.loadScene("RoscoGameScene");
        driver.advanceSeconds(1.0);
    }
    CanvasGame* game() { return driver.world().findComponent<CanvasGame>(); }
    LletraRosco* current() { return game()->getLletraActual(); }
    LletraRosco* tile(int i) { return game()->getLletra(i); }
    std::string currentLetter() { return current()->getTextLletra(); }
    std::string currentAnswer() { return current()->pregunta.getParaulaUnica(); }
    std::string clue() const { return driver.text("Canvas/ClueCard/Question"); }
    std::string heading() const { return driver.text("Canvas/ClueCard/Heading"); }
    std::string typed() { return game()->textUser->text(); }
    std::string saved() const { return GameControlPrefs::getRoscoSaved(); }
    std::string scene() { return driver.world().sceneName(); }

    // Types into the focused answer field and presses Enter, as a player at a desktop does.
    void typeAndEnter(const std::string& text) {
        driver.type(text);
        driver.pressKey(Key::Enter);
    }
    // Answers the current letter right and lets the wheel move on.
    void answerRight() {
        typeAndEnter(currentAnswer());
        driver.advanceSeconds(1.05);
    }
    void answerWrong() { typeAndEnter("zzzz"); }
    void pass() { driver.pressKey(Key::Tab); }

    TempDir dir;
    HeadlessDriver driver;
};

// The saved text of a wheel of n letters, item by item ('S', 'A' or 'N').
inline std::string savedText(const std::string& items) {
    std::string out;
    for (char c : items) out += std::string(1, c) + ";";
    return out;
}

}  // namespace letrario::test
