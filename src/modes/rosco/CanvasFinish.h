// The Rosco results: stars over every theme, how the rosco ended, its answers, medals and coins.
#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AspectUtility;
class ButtonRoscoPref;
class CoinAward;
class GameObject;
class Image;
class Text;

class CanvasFinish : public Component {
public:
    static constexpr int coinsToUp = 20;
    // Right letters a rosco needs to earn the coins.
    static constexpr int MIN_CORRECTES_COINS = 6;
    static constexpr int ROSCOS_PER_TEMA = 5;

    Text* textCoins = nullptr;
    Text* textTotalScore = nullptr;
    Text* textFinish = nullptr;
    Text* textLletres = nullptr;
    Text* textFrase = nullptr;
    ButtonRoscoPref* buttonRoscoPref = nullptr;
    CoinAward* coinAward = nullptr;
    GameObject* paquetCoin = nullptr;
    // The answer list: a container and the template of one line.
    GameObject* contentRespostes = nullptr;
    std::string filaRespostaPref = "RoscoAnswerRow";
    GameObject* panelRespostes = nullptr;
    // Bronze, silver and gold, each with its picture when earned.
    std::vector<Image*> medalles;
    std::vector<std::string> spritesMedalles{"medal_bronze", "medal_silver", "medal_gold"};
    std::string spriteMedallaBloquejada = "medal_locked";
    // The timed mode's colours.
    Color colorBase{0.21f, 0.15f, 0.37f, 1};
    GameObject* cameraGO = nullptr;
    AspectUtility* aspectUtility = nullptr;
    Image* imageTema = nullptr;
    Image* imageButtonRoscoPref = nullptr;
    Text* textScoreTotal = nullptr;
    // Under the total: the mark of a timed rosco played on the relaxed clock, hidden otherwise.
    Text* textRelaxed = nullptr;

    int getEstrellesTotals() const { return estrellesTotals_; }
    int getEstrellesTema() const { return estrellesTema_; }
    bool isTemaOpen(int nivell) const;
    static int getEstrellesXNivell(int nivell);

    void openLeaderBoard();
    void openAchivements();
    void sharePoints();
    // Another game: a fresh wheel, or after a completed numbered rosco the next one of the theme.
    void buttonClickOtraPartida();
    void declare(Fields& f) override;

protected:
    void start() override;

private:
    void showResults();
    void showRespostes();
    void sayResults(bool relaxed, int coinsWon) const;

    int estrellesTotals_ = 0;
    int estrellesTema_ = 0;
};

}  // namespace letrario
