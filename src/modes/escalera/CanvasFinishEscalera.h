// The Escalera's results: records the ladder's best, shows the total, awards coins and praise.
#pragma once
#include "engine/Component.h"

namespace letrario {

class CoinAward;
class GameObject;
class Text;

class CanvasFinishEscalera : public Component {
public:
    // The praise phrase's goal. The best phrases start at one and a half times the goal, so
    // two thirds of the six rungs make a completed ladder earn them.
    static constexpr int kObjectiuFrase = 4;

    Text* imageTema = nullptr;  // the ladder's number
    Text* textTotalScore = nullptr;
    Text* textComplet = nullptr;  // the praise phrase
    Text* textParaules = nullptr;  // the ladder's words, rung after rung
    Text* textCoins = nullptr;
    GameObject* paquetCoin = nullptr;
    CoinAward* coinAward = nullptr;
    int coinsToUp = 20;
    GameObject* buttonNext = nullptr;   // shown when a ladder follows this one
    GameObject* buttonAgain = nullptr;  // shown after the last ladder instead

    // No leaderboard keeps the Escalera's scores.
    void openLeaderBoard() {}
    void openAchivements();
    void sharePoints();
    void openNext();
    void openAgain();

    int finishCoins() const { return finishCoins_; }
    void declare(Fields& f) override;

protected:
    void start() override;

private:
    int finishCoins_ = 0;
};

}  // namespace letrario
