// A headless game on the real Escalera screens over a small bank holding the words of ladder 1.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "engine/HeadlessDriver.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "modes/escalera/CanvasGameEscalera.h"
#include "modes/escalera/Draggable.h"
#include "modes/escalera/DropZone.h"
#include "modes/escalera/ParaulaSlot.h"
#include "support/TestSupport.h"

namespace letrario::test {

inline std::filesystem::path escaleraResources() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources"; }

// Ladder 1 of the table (aapt, aalpt, aaelpt, aaelnpt, aaelnprt, aaeelnprt), its last word
// with an accent. No other ladder has words here: ladder 2 stands for a ladder still to come.
inline const std::vector<FixtureRow> kLadderES = {
    {1, "T", 1, 1, "tapa", "pista-tapa"},
    {1, "P", 1, 1, "palta", "pista-palta"},
    {1, "P", 1, 1, "paleta", "pista-paleta"},
    {1, "P", 1, 1, "planeta", "pista-planeta"},
    {1, "P", 1, 1, "plantear", "pista-plantear"},
    {1, "P", 1, 1, "plantearé", "pista-plantearé"},
};
inline const std::vector<std::string> kLadderWords = {"TAPA",     "PALTA",    "PALETA",
                                                      "PLANETA",  "PLANTEAR", "PLANTEARE"};

class EscaleraGame {
public:
    EscaleraGame() : driver(escaleraResources()) {
        registerGameComponents(driver.registry());
        skipHowToPlay(driver.settings());
        Idioma::setResourcesFolder(escaleraResources());
        writeFixtureArchive(dir / "assets", "ES", kLadderES);
        DataBaseAccess::setFolders(dir / "data", dir / "assets");
        QuerysBDD::seed(5);
        Frases::seed(3);
        setLanguage("es");
        CoinsHelper::saveCoins(100);
    }
    ~EscaleraGame() { DataBaseAccess::closeConnection(); }

    void setLanguage(const std::string& code) {
        Idioma::saveIdioma(code);
        Idioma::updateTranslations();
    }

    void openLadder(int tema) {
        driver.settings().setInt("temaRoscos", tema);
        driver.loadScene("EscaleraGameScene");
        driver.advanceFrames(2);
    }
    CanvasGameEscalera* game() { return driver.world().findComponent<CanvasGameEscalera>(); }
    std::string scene() { return driver.world().sceneName(); }

    // Rows and zones count from 1, as the screen names them.
    static std::string zone(int row, int place) {
        return "Canvas/Ladder/Row" + std::to_string(row) + "/Zone" + std::to_string(place);
    }
    ParaulaSlot* row(int k) { return game()->paraulesSlot[static_cast<size_t>(k - 1)]; }
    Draggable* tile(int k, int place) { return row(k)->tiles()[static_cast<size_t>(place - 1)]; }
    // The labels of a row in zone order ("" for an empty zone).
    std::string labels(int k) {
        std::string out;
        for (Draggable* t : row(k)->tiles()) out += t ? t->getLetter() : "";
        return out;
    }
    // Which tiles of a row are spent (grey), as '.' for usable and 'x' for spent.
    std::string spent(int k) {
        std::string out;
        for (Draggable* t : row(k)->tiles()) out += t && !t->isEnabled() ? 'x' : '.';
        return out;
    }
    bool drag(int fromRow, int fromPlace, const std::string& to) {
        return driver.drag(zone(fromRow, fromPlace), to);
    }
    bool drag(int fromRow, int fromPlace, int toRow, int toPlace) {
        return drag(fromRow, fromPlace, zone(toRow, toPlace));
    }

    // Solves rung k as a player with a mouse does: the first rung by swapping tiles into
    // order, every later one by dragging the letters it lacks down from the row above.
    void solveByDrags(int k) {
        const std::u32string word = utf8::decode(kLadderWords[static_cast<size_t>(k - 1)]);
        for (size_t i = 0; i < word.size(); ++i) {
            const std::string wanted = utf8::encode(word[i]);
            const int place = static_cast<int>(i) + 1;
            if (tile(k, place)->getLetter() == wanted) continue;
            if (k == 1) {
                for (size_t j = i + 1; j < word.size(); ++j) {
                    if (tile(k, static_cast<int>(j) + 1)->getLetter() == wanted) {
                        drag(k, static_cast<int>(j) + 1, k, place);
                        break;
                    }
                }
                continue;
            }
            const auto above = row(k - 1)->tiles();
            for (size_t j = 0; j < above.size(); ++j) {
                if (above[j]->isEnabled() && above[j]->getLetter() == wanted) {
                    drag(k - 1, static_cast<int>(j) + 1, k, place);
                    break;
                }
            }
        }
    }

    TempDir dir;
    HeadlessDriver driver;
};

}  // namespace letrario::test
