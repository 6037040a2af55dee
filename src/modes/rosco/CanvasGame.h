// The Rosco game screen: builds the wheel, asks letter after letter, judges, saves and finishes.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/GameControlPrefs.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AspectUtility;
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class InputField;
class LletraRosco;
class Text;
class Timer;

class CanvasGame : public Component {
public:
    static constexpr const char* ROSCO_FINISH_SCENE = "RoscoFinishScene";

    // One letter of the wheel as the results screen shows it.
    struct Resposta {
        std::string lletra;
        std::string paraula;
        bool correcte = false;
        bool incorrecte = false;
    };

    // --- read by the results screen
    static inline bool isGameOver = false;
    // Right answers given in this game.
    static inline int nCorrectes = 0;
    // The game ended because the time ran out.
    static inline bool isTimeFinish = false;
    // Every letter of the wheel that ended last, with its answer.
    static inline std::vector<Resposta> respostes;

    // --- from the screen design
    AudioSource* audioSource = nullptr;
    std::string success;
    std::string error;
    std::string soundPass;
    std::string soundHelp;
    Text* textScore = nullptr;
    Text* textQuestion = nullptr;
    Text* textEmpiezaPor = nullptr;
    Text* textAjuda = nullptr;
    Text* textCoinsAjuda = nullptr;
    Text* textLletraActual = nullptr;
    InputField* textUser = nullptr;
    Image* imageInputTextUser = nullptr;
    Button* buttonAnswer = nullptr;
    Button* buttonVoltamot = nullptr;
    Image* imageSO = nullptr;
    std::string spriteSo;
    std::string spriteNoSo;
    std::string lletraPref = "RoscoLetterTile";
    GameObject* panelRosco = nullptr;
    // Distance from the panel's centre to the centre of each tile.
    float radiRosco = 250;
    Image* loadingBar = nullptr;
    GameObject* timeBar = nullptr;
    Timer* timer = nullptr;
    Image* imageTema = nullptr;
    Camera* camera = nullptr;
    AspectUtility* aspectUtility = nullptr;
    Color colorBase{0.21f, 0.15f, 0.37f, 1};
    Color colorBaseTransparent{0.93f, 0.91f, 1, 1};
    // Hidden while a complete wheel is only shown (answer row, keyboard, help).
    std::vector<GameObject*> amagarComplet;
    // Shown only in the timed mode.
    std::vector<GameObject*> mostrarTemps;
    // Sideways swing of the answer field when an answer is wrong.
    float shakeAmplitude = 3;

    static constexpr int priceAjuda = 10;

    // --- state
    std::vector<LletraRosco*> lettersRosco;
    int lletraActual = 0;
    bool shakeInput = false;
    bool isRoscoComplet = false;
    bool validating = false;

    // --- the controls
    void buttonClickAnswer();
    void buttonClickVoltamot();
    void buttonClickLletra(int intLletra);
    void buttonAddLetter(const std::string& letter);
    void buttonEreseLetter();
    void buttonEreseAll();
    void buttonClickHelp();
    void buttonClickChangeSound();
    // Reads the clue with its letter line; `spokenBefore` rides in the same utterance, so that
    // the clue does not cut it off.
    void readQuestion(const std::string& spokenBefore = {});
    void sendQuestion();

    // Builds the wheel: one tile per letter of the wheel's alphabet that has a question.
    void createLettersButtons();
    // Removes every tile (the screen going away, or a wheel built again).
    void destroyLettersButtons();

    LletraRosco* getLletra(int num) const;
    LletraRosco* getLletraActual() const { return getLletra(lletraActual); }
    void loadParameters();
    // The help mask of the current letter ("" until a help is bought): "_" for a hidden character.
    const std::string& getMascaraAjuda() const { return mascaraAjuda_; }
    // The number of right tiles.
    int getPunts() const;
    // The wheel as the progress store keeps it, one state per letter of the wheel's alphabet.
    std::vector<GameControlPrefs::TileState> estatsRosco() const;

    void declare(Fields& f) override;

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void restoreRosco();
    void restoreHelps();
    bool keepsHelps() const;
    void mostrarPregunta(const std::string& spokenBefore = {});
    void quodlet(const std::string& spokenBefore = {});
    void saveRosco();
    void updatePoints();
    void playSound(const std::string& clip);
    void changeColorTextUser(bool correct);
    void shake();
    void sayVerdict(bool right, const std::string& shownAnswer = {});
    void parpadeix(GameObject* object, int times, double period);
    void setSoundImage();
    void setInterectable(bool on);
    void finishGame(bool timeUp);
    void clearInput();
    void applyTimeColours();
    void noQuestions();
    bool canType() const;

    std::string mascaraAjuda_;
    std::map<int, std::string> helpMasks_;  // by position in the alphabet
    float inputRestX_ = 0;
    bool inputRestKnown_ = false;
    bool started_ = false;
    bool pauseCovered_ = false;
};

}  // namespace letrario
