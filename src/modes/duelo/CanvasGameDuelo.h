// The Duelo screen: clue after clue for one letter, one point per right answer, two lives.
#pragma once
#include <algorithm>
#include <optional>
#include <string>

#include "content/Voltamot.h"
#include "engine/Color.h"
#include "modes/common/AnswerScreen.h"

namespace letrario {

class Button;
class GameObject;
class Image;
class Text;

class CanvasGameDuelo : public AnswerScreen {
public:
    // The last game, read by the results screen after the scene change.
    static inline int puntuation = 0;
    static inline int vides = 2;
    static inline bool isGameOver = false;

    // --- widgets of the screen's design
    Text* textScore = nullptr;
    Image* loadingBar = nullptr;
    Text* textQuestion = nullptr;
    Text* textEmpiezaPor = nullptr;
    Text* textAjuda = nullptr;
    GameObject* textSolucio = nullptr;  // "the answer was" label, shown after a miss
    Text* textCoinsAjuda = nullptr;
    Text* imageTema = nullptr;
    Text* textVides = nullptr;
    Button* buttonAnswer = nullptr;
    Button* buttonHelp = nullptr;
    Button* buttonMessage = nullptr;
    Image* imagePoint1 = nullptr;
    Image* imagePoint2 = nullptr;
    std::string spriteVidaPerduda;  // the picture a lost life shows, beside its colour
    Color wrongColor{0.94f, 0.32f, 0.31f, 1};
    int priceAjuda = 10;

    // --- operations bound to the controls (the keyboard, sound and report ones are shared)
    void buttonClickAnswer() override;
    void buttonClickVoltamot();
    void buttonClickHelp();
    void readQuestion() override;

    const std::optional<Voltamot>& pregunta() const { return pregunta_; }
    // The help mask of the current question ("" before any help; the answer after a miss).
    const std::string& mascaraAjuda() const { return mascara_; }

    void declare(Fields& f) override;

protected:
    int spokenScore() const override { return puntuation; }
    int spokenLives() const override { return std::max(0, vides); }
    void awake() override;
    void start() override;

private:
    void loadParameters();
    void mostraPregunta();
    void sensePreguntes();
    void updatePoints();
    void updateVides();
    void parpadeixVida(Image* vida, int voltes, double temps);
    void finishGame();
    void setAjuda(const std::string& mascara);

    std::optional<Voltamot> pregunta_;
    bool isParpadeix_ = true;
    bool sensePreguntes_ = false;
    std::string mascara_;
};

}  // namespace letrario
