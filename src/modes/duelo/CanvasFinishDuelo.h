// The Duelo's results: records the best of the letter, reports the total and medals, awards coins.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class CoinAward;
class GameObject;
class Image;
class Text;

class CanvasFinishDuelo : public Component {
public:
    Text* imageTema = nullptr;  // the letter played
    Text* textActual = nullptr;
    Text* textBest = nullptr;
    Text* textTotalScore = nullptr;
    Text* textComplet = nullptr;  // the praise phrase
    Text* textCoins = nullptr;
    GameObject* paquetCoin = nullptr;
    GameObject* textNouRecord = nullptr;  // shown when this game beat the letter's best
    CoinAward* coinAward = nullptr;
    int coinsToUp = 20;
    // The three medals of the mode, each showing its own picture once earned and the locked
    // one before.
    Image* medalBronze = nullptr;
    Image* medalPlata = nullptr;
    Image* medalOro = nullptr;
    std::string spriteBronze;
    std::string spritePlata;
    std::string spriteOro;
    std::string spriteMedalLocked;
    // The letters whose mastery earns each medal (levels 4, 9 and 14), under the medals.
    Text* textMedalBronze = nullptr;
    Text* textMedalPlata = nullptr;
    Text* textMedalOro = nullptr;

    // The medal test: the level before nivell has a best of at least the mode's threshold.
    static bool isTemaOpen(int nivell);

    void openLeaderBoard();
    void openAchivements();
    void sharePoints();

    // The balance the wallet reaches once this result's coins are in.
    int finishCoins() const { return finishCoins_; }
    void declare(Fields& f) override;

protected:
    void start() override;

private:
    void showMedal(Image* medal, Text* label, int nivell, const std::string& sprite);

    int finishCoins_ = 0;
};

}  // namespace letrario
