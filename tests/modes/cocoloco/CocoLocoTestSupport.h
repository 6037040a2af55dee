// A headless game on the real CocoLoco screens over small word banks, one known word per theme.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/cocoloco/CocoLocoTemes.h"
#include "modes/cocoloco/bl_Char.h"
#include "modes/cocoloco/bl_GameManager.h"
#include "modes/cocoloco/bl_Key.h"
#include "modes/cocoloco/bl_KeyboardManager.h"
#include "modes/common/Timer.h"
#include "support/TestSupport.h"

namespace letrario::test {

inline std::filesystem::path cocoResources() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources"; }

// Spanish: accents and a repeated letter (1), a gap (2), Ñ (3), a word to miss on (4), and one
// plain word in each other theme up to the fifteenth. French: Ç (1), accents that the E key
// finds (2), Œ (3). English: a letter and a hyphen the keyboard has no key for (1, 2).
inline const std::vector<FixtureRow> kCocoES = {
    {1, "C", 1, 1, "cámara", "es-1"},  {2, "O", 1, 1, "oso polar", "es-2"}, {3, "Ñ", 1, 1, "ñu", "es-3"},
    {4, "G", 1, 1, "gato", "es-4"},    {5, "M", 1, 1, "mesa", "es-5"},      {6, "S", 1, 1, "silla", "es-6"},
    {7, "P", 1, 1, "perro", "es-7"},   {8, "R", 1, 1, "raton", "es-8"},     {9, "T", 1, 1, "tigre", "es-9"},
    {10, "L", 1, 1, "leon", "es-10"},  {11, "V", 1, 1, "vaca", "es-11"},    {12, "C", 1, 1, "cerdo", "es-12"},
    {13, "P", 1, 1, "pato", "es-13"},  {14, "L", 1, 1, "loro", "es-14"},    {15, "B", 1, 1, "burro", "es-15"},
};
inline const std::vector<FixtureRow> kCocoFR = {
    {1, "G", 1, 1, "garçon", "fr-1"}, {2, "E", 1, 1, "élève", "fr-2"}, {3, "C", 1, 1, "cœur", "fr-3"},
    {4, "L", 1, 1, "lune", "fr-4"},
};
inline const std::vector<FixtureRow> kCocoEN = {
    {1, "V", 1, 1, "vicuña", "en-1"}, {2, "X", 1, 1, "x-ray", "en-2"}, {3, "A", 1, 1, "apple", "en-3"},
    {4, "K", 1, 1, "kite", "en-4"},
};

class CocoGame {
public:
    CocoGame() : driver(cocoResources()) {
        registerGameComponents(driver.registry());
        skipHowToPlay(driver.settings());
        Idioma::setResourcesFolder(cocoResources());
        writeFixtureArchive(dir / "assets", "ES", kCocoES);
        writeFixtureArchive(dir / "assets", "FR", kCocoFR);
        writeFixtureArchive(dir / "assets", "EN", kCocoEN);
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        QuerysBDD::seed(5);
        CocoLocoTemes::seed(5);
        Frases::seed(3);
        setLanguage("es");
        CoinsHelper::saveCoins(100);
    }
    ~CocoGame() { DataBaseAccess::closeConnection(); }

    void setLanguage(const std::string& code) {
        Idioma::saveIdioma(code);
        Idioma::updateTranslations();
    }

    // Opens a game on a theme as its list stores it (16, the random theme, as 0).
    void openGame(int tema) {
        driver.settings().setInt("temaRoscos", tema == CocoLocoTemes::TEMA_ALEATORI ? 0 : tema);
        driver.loadScene("CocoLocoGame");
        driver.advanceFrames(2);
    }
    bl_GameManager* game() { return driver.world().findComponent<bl_GameManager>(); }
    bl_KeyboardManager* keyboard() { return driver.world().findComponent<bl_KeyboardManager>(); }
    bl_Key* key(const std::string& c) { return keyboard()->getKey(c); }
    std::string scene() { return driver.world().sceneName(); }

    // The word as the player sees it: letters shown, "_" for a hidden one, " " for a gap.
    std::string mask() {
        std::string out;
        GameObject* panel = driver.find("Canvas/WordPanel");
        for (const auto& child : panel->children()) {
            if (!child->activeSelf()) continue;
            auto* tile = child->getComponent<bl_Char>();
            out += !tile ? std::string(" ") : tile->isVisibleChar ? tile->Char : std::string("_");
        }
        return out;
    }
    // Clicks a key of the on-screen keyboard, wherever its row puts it.
    bool click(const std::string& c) {
        bl_Key* k = key(c);
        return k && driver.click(k->gameObject().path());
    }
    // The alpha a figure part is fading to (it is drawn when 1).
    float partAlpha(size_t i) { return game()->HangManParts.at(i)->tint().a; }
    int partsShown() {
        int n = 0;
        for (size_t i = 0; i < game()->HangManParts.size(); ++i) n += partAlpha(i) > 0.99f ? 1 : 0;
        return n;
    }
    // Presses the keys of every hidden letter of the current word.
    void solve() {
        for (char32_t c : utf8::decode(game()->CurrentWord)) {
            if (bl_Key* k = key(bl_KeyboardManager::keyForm(utf8::encode(c)))) k->Select();
        }
    }
    // A whole game on a theme that finds `words` words, then runs out of time: the results open.
    void play(int tema, int words) {
        openGame(tema);
        shortenClock(2 * words + 2);
        for (int i = 0; i < words; ++i) {
            solve();
            driver.advanceSeconds(2.05);
        }
        driver.advanceSeconds(2.5);
        driver.advanceFrames(2);
    }
    void shortenClock(int seconds) {
        Timer* t = game()->timer;
        t->timeSeconds = seconds;
        t->startTime();
    }

    TempDir dir;
    HeadlessDriver driver;
};

}  // namespace letrario::test
