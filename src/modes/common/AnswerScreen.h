// What every screen that judges a typed answer shares: the field, the keyboards, the verdict's
// feedback, the sound switch and the question report.
#pragma once
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AudioSource;
class GameObject;
class Image;
class InputField;

// A game screen derives from it, declares its own widgets after calling declare() here, and
// answers buttonClickAnswer() and readQuestion(). On a desktop the answer field keeps the
// keyboard: keys typed after a click elsewhere still go to the answer, Enter judges it.
class AnswerScreen : public Component {
public:
    static constexpr double kTempsResposta = 1.0;  // a verdict stays on screen this long
    static constexpr double kTempsFinal = 1.5;     // from the end of a game to its results
    static constexpr const char* kColorCorrecte = "CDDC39";
    static constexpr const char* kColorIncorrecte = "e57373";

    // --- widgets of the screen's design
    InputField* textUser = nullptr;
    Image* imageInputTextUser = nullptr;  // the field's background, which flashes the verdict
    Image* imageSO = nullptr;
    std::string spriteSo;
    std::string spriteNoSo;
    std::string success;
    std::string error;

    // --- operations bound to the controls
    virtual void buttonClickAnswer() = 0;
    // Speaks what the screen asks.
    virtual void readQuestion() = 0;
    void buttonClickChangeSound();
    void buttonAddLetter(const std::string& letter);
    void buttonEreseLetter();
    void buttonEreseAll();
    void sendQuestion();

    bool isValidating() const { return validate_; }
    bool isShaking() const { return shakeInput_; }

    void declare(Fields& f) override;

    // The mask a first help starts from: what the player already sees is shown (blanks,
    // hyphens and apostrophes, and the first letter when the clue says the word begins with
    // it), so that no help is spent on it; every other character is hidden ('_').
    static std::u32string seenMask(const std::u32string& word, bool beginsWithLetter);
    // One hidden character ('_') of the mask, chosen at random, takes the word's character at
    // its place; a mask of another length than the word is first made seenMask(). False, with
    // nothing changed, when no character is hidden.
    static bool revealOneLetter(std::u32string& mask, const std::u32string& word, bool beginsWithLetter = false);
    // A mask as the player reads it: one character after another, spaced so that the blanks
    // of "_ _ a _" stay apart; a revealed letter is underlined so that it stands on the line
    // of the hidden ones, and a blank between words shows as a middle dot.
    static std::string spaced(const std::string& mascara);

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

    // Stops any speech and plays the clip when the sound is on.
    void playClip(const std::string& clip);
    // The field takes the verdict's colour for as long as the answer is shown; played by ear,
    // the verdict is said with the word in the field (the answer, once right) and the score, and
    // a miss with the right answer when the screen shows it (`shownAnswer`).
    void changeColorTextUser(bool correcte, const std::string& shownAnswer = {});
    // The score said after a verdict; a screen without one says none.
    virtual int spokenScore() const { return -1; }
    // The lives left, said after the score by a screen that counts them.
    virtual int spokenLives() const { return -1; }
    // The field swings sideways for a second, then `atEnd` runs.
    void startShake(std::function<void()> atEnd = {});
    // The object hides and shows again, `voltes` times, `temps` seconds per step.
    void parpadeix(GameObject* objecte, int voltes, double temps);
    void setSoundImage();
    void focusInput();
    std::string textUsuari() const;

    AudioSource* audio_ = nullptr;
    bool validate_ = false;
    bool shakeInput_ = false;

private:
    void keysOutsideTheField();

    Color colorInput_ = Color::white();
    float inputX_ = 0;
};

}  // namespace letrario
