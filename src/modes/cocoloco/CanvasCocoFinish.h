// The CocoLoco results: records the theme's best, reports the total and medals, awards coins from two words.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class CoinAward;
class GameObject;
class Image;
class Text;

class CanvasCocoFinish : public Component {
public:
    static constexpr int kScoreCoins = 2;  // the words a game needs to earn coins

    Image* imageTema = nullptr;
    Text* textTema = nullptr;
    Text* textActual = nullptr;
    Text* textBest = nullptr;
    Text* textTotalScore = nullptr;
    Text* textComplet = nullptr;  // the praise phrase
    Text* textCoins = nullptr;
    GameObject* paquetCoin = nullptr;
    GameObject* textNouRecord = nullptr;  // shown when this game beat the theme's best
    CoinAward* coinAward = nullptr;
    int coinsToUp = 20;
    // The three medals: each shows its own picture once earned and the locked one before,
    // with the picture of the theme that earns it. A medal whose theme the language does not
    // offer is left out.
    Image* medalBronze = nullptr;
    Image* medalPlata = nullptr;
    Image* medalOro = nullptr;
    Image* temaBronze = nullptr;
    Image* temaPlata = nullptr;
    Image* temaOro = nullptr;
    std::string spriteBronze;
    std::string spritePlata;
    std::string spriteOro;
    std::string spriteMedalLocked;

    // The medal test: the theme before nivell has a best of at least the mode's threshold.
    static bool isTemaOpen(int nivell);

    void openLeaderBoard();
    void openAchivements();
    void sharePoints();

    int finishCoins() const { return finishCoins_; }
    void declare(Fields& f) override;

protected:
    void start() override;

private:
    void showMedal(Image* medal, Image* tema, int nivell, const std::string& sprite);

    int finishCoins_ = 0;
};

}  // namespace letrario
