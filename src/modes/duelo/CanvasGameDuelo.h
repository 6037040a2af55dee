// The Duelo screen: clue after clue for one letter, one point per right answer, two lives.
#pragma once
#include <optional>
#include <string>

#include "content/Voltamot.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AudioSource;
class Button;
class GameObject;
class Image;
class InputField;
class Text;

class CanvasGameDuelo : public Component {
public:
    static constexpr double kTempsResposta = 1.0;  // an answer stays on screen this long
    static constexpr double kTempsFinal = 1.5;     // from the last miss to the results
    static constexpr const char* kColorCorrecte = "CDDC39";
    static constexpr const char* kColorIncorrecte = "e57373";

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
    InputField* textUser = nullptr;
    Image* imageInputTextUser = nullptr;
    Button* buttonAnswer = nullptr;
    Button* buttonHelp = nullptr;
    Button* buttonMessage = nullptr;
    Image* imageSO = nullptr;
    std::string spriteSo;
    std::string spriteNoSo;
    Image* imagePoint1 = nullptr;
    Image* imagePoint2 = nullptr;
    std::string spriteVidaPerduda;  // the picture a lost life shows, beside its colour
    Color wrongColor{0.94f, 0.32f, 0.31f, 1};
    std::string success;
    std::string error;
    int priceAjuda = 10;

    // --- operations bound to the controls
    void buttonClickAnswer();
    void buttonClickVoltamot();
    void buttonClickHelp();
    void buttonClickChangeSound();
    void buttonAddLetter(const std::string& letter);
    void buttonEreseLetter();
    void buttonEreseAll();
    void readQuestion();
    void sendQuestion();

    const std::optional<Voltamot>& pregunta() const { return pregunta_; }
    bool isValidating() const { return validate_; }
    bool isShaking() const { return shakeInput_; }
    // The help mask of the current question ("" before any help; the answer after a miss).
    const std::string& mascaraAjuda() const { return mascara_; }

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void loadParameters();
    void mostraPregunta();
    void sensePreguntes();
    void updatePoints();
    void updateVides();
    void setSoundImage();
    void playClip(const std::string& clip);
    void changeColorTextUser(bool correcte);
    void startShake();
    void parpadeix(GameObject* objecte, int voltes, double temps);
    void parpadeixVida(Image* vida, int voltes, double temps);
    void finishGame();
    void setAjuda(const std::string& mascara);
    void focusInput();
    void keysOutsideTheField();
    std::string textUsuari() const;

    std::optional<Voltamot> pregunta_;
    AudioSource* audio_ = nullptr;
    bool validate_ = false;
    bool shakeInput_ = false;
    bool isParpadeix_ = true;
    bool sensePreguntes_ = false;
    std::string mascara_;
    Color colorInput_ = Color::white();
    float inputX_ = 0;
};

}  // namespace letrario
