// The results of a game on one level of a mode: best, total, medals, coins and a praise phrase.
#pragma once
#include <string>

#include "engine/Component.h"

namespace letrario {

class CoinAward;
class GameObject;
class Image;
class Text;

// Each mode derives its own and says where its score, level, board and medals are. When shown,
// it records the game's score as the level's best, shows the score, the best and the mode's
// total, reports the total and the medals, awards coins above one point and picks a phrase.
class ThemeResults : public Component {
public:
    Text* imageTema = nullptr;  // what was played (a letter, a pair)
    Text* textActual = nullptr;
    Text* textBest = nullptr;
    Text* textTotalScore = nullptr;
    Text* textComplet = nullptr;  // the praise phrase
    Text* textCoins = nullptr;
    GameObject* paquetCoin = nullptr;
    GameObject* textNouRecord = nullptr;  // shown when this game beat the level's best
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
    // The levels whose mastery earns each medal (levels 4, 9 and 14), under the medals.
    Text* textMedalBronze = nullptr;
    Text* textMedalPlata = nullptr;
    Text* textMedalOro = nullptr;
    // Under the total: the mark of a game played on the relaxed clock, hidden otherwise.
    Text* textRelaxed = nullptr;

    virtual void openLeaderBoard() = 0;
    void openAchivements();
    void sharePoints();

    // The balance the wallet reaches once this result's coins are in.
    int finishCoins() const { return finishCoins_; }
    void declare(Fields& f) override;

protected:
    // The medal test of a mode: the level before nivell has a best of at least the threshold.
    static bool isTemaOpen(const std::string& modeKey, int llindar, int nivell);

    virtual std::string modeKey() const = 0;
    virtual int llindar() const = 0;
    virtual int puntuacio() const = 0;
    virtual std::string etiquetaJugada() const = 0;
    // The label of level tema (from 1), "" when the mode has no such level.
    virtual std::string etiquetaNivell(int tema) const = 0;
    // Reports the mode's total and its medals to the game services.
    virtual void report(int total, bool isBronce, bool isPlat, bool isGold) = 0;
    // The praise phrase's goal and whether a low score may be gently reproached.
    virtual int objectiuFrase() const { return 3; }
    virtual bool isMalPossible() const { return true; }
    // A mode against the clock, whose games may run on the relaxed clock.
    virtual bool timed() const { return false; }
    // The mode's total: the best scores of its levels in the current language, added up.
    virtual int totalPoints() const;

    void start() override;
    // The mode's name in the statistics ("duelo", "letra", ...).
    std::string statsMode() const;

private:
    void sayResults(int score, bool beaten, int coinsWon, bool relaxed) const;
    void showMedal(Image* medal, Text* label, int nivell, const std::string& sprite);

    int finishCoins_ = 0;
};

}  // namespace letrario
