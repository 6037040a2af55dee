// A headless screen with a wallet display, an award pack and a coin award, built on the game's resources.
#pragma once
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "coins/CoinAward.h"
#include "coins/CoinEffect.h"
#include "coins/CoinsHelper.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace letrario::test {

inline std::filesystem::path gameResources() { return std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources"; }

// "Screen" holds the wallet at the top, the pack with its counter low down, the spawn point
// over the pack and a CoinAward wired to them. A design may put the spawn point beside the
// pack, inside it, or somewhere outside the screen.
enum class SpawnAt { BesideThePack, InsideThePack, OutsideTheScreen };

class AwardScreen {
public:
    explicit AwardScreen(SpawnAt spawnAt = SpawnAt::BesideThePack) : driver(gameResources()) {
        registerGameComponents(driver.registry());
        World& w = driver.world();
        screen = w.createObject("Screen");
        screen->rect().anchorMin = {0, 0};
        screen->rect().anchorMax = {1, 1};
        screen->rect().sizeDelta = {0, 0};
        wallet = place(w.createObject("Wallet", screen), {0, 560});
        walletText = wallet->addComponent<Text>();
        pack = place(w.createObject("Pack", screen), {0, -300});
        counter = w.createObject("Counter", pack)->addComponent<Text>();
        counter->setText("+20");
        GameObject* spawnParent = spawnAt == SpawnAt::OutsideTheScreen ? w.createObject("Elsewhere")
                                  : spawnAt == SpawnAt::InsideThePack  ? pack
                                                                       : screen;
        spawn = place(w.createObject("Spawn", spawnParent), {0, spawnAt == SpawnAt::InsideThePack ? 0.0f : -300.0f});
        award = screen->addComponent<CoinAward>();
        award->coinsNewCoins = spawn;
        award->coinsUpMeter = wallet;
        award->paquetCoin = pack;
        award->textCoinDown = counter;
        CoinsHelper::saveCoins(100);
        driver.advanceFrames(1);
    }

    static GameObject* place(GameObject* o, Vec2 pos) {
        o->rect().anchoredPosition = pos;
        o->rect().sizeDelta = {80, 80};
        return o;
    }
    int flying() { return static_cast<int>(driver.world().findComponents<CoinEffect>().size()); }
    int soundsOf(const std::string& clip) {
        int n = 0;
        for (const auto& s : driver.backend().soundsPlayed()) n += s.clip == clip;
        return n;
    }

    HeadlessDriver driver;
    GameObject* screen = nullptr;
    GameObject* wallet = nullptr;
    Text* walletText = nullptr;
    GameObject* pack = nullptr;
    Text* counter = nullptr;
    GameObject* spawn = nullptr;
    CoinAward* award = nullptr;
};

}  // namespace letrario::test
