// The Letra screen: words that hold a pair of letters, four of each length from 4 to 12, against the clock.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "content/Voltamot.h"
#include "engine/Color.h"
#include "modes/common/AnswerScreen.h"

namespace letrario {

class Button;
class Image;
class Text;
class Timer;

class CanvasGameLetra : public AnswerScreen {
public:
    static constexpr int kSlots = 4;  // words per length
    static constexpr int kLlargadaMin = 4;
    static constexpr int kLlargadaMax = 12;
    static constexpr const char* LETRA_FINISH_SCENE = "LetraFinishScene";

    // The last game, read by the results screen after the scene change.
    static inline int puntuation = 0;
    static inline bool isGameOver = false;

    // --- widgets of the screen's design
    // The four word slots; each shows its pattern or solved word in its first text inside.
    Image* imageWord1 = nullptr;
    Image* imageWord2 = nullptr;
    Image* imageWord3 = nullptr;
    Image* imageWord4 = nullptr;
    Text* textScore = nullptr;
    Image* loadingBar = nullptr;
    Text* textQuestion = nullptr;
    Text* textEmpiezaPor = nullptr;  // the current pattern, large
    Text* textCoinsAjuda = nullptr;
    Text* textLletres = nullptr;     // the pair played
    Text* textLlargada = nullptr;    // "words of N letters"
    Button* buttonAnswer = nullptr;
    Button* buttonHelp = nullptr;
    Button* buttonMessage = nullptr;
    Timer* timer = nullptr;
    // The slot being played and the solved ones stand out in their own colours.
    Color colorSlotActual = Color::white();
    Color colorSlotResolt{0.49f, 0.85f, 0.34f, 1};
    int priceAjuda = 10;

    // --- operations bound to the controls (the keyboard, sound and report ones are shared)
    void buttonClickAnswer() override;
    void buttonClickVoltamot();
    void buttonClickHelp();
    void readQuestion() override;

    // The pattern of a word for the pair: the first occurrence of each letter as written in the
    // word (accents kept), an underscore for every other character, in upper case.
    static std::string getPatro(const std::string& paraula, const std::string& lletra1, const std::string& lletra2);
    // The length that follows a group: one more, or 4 again after 12.
    static int nextLlargada(int llargada);

    const std::optional<Voltamot>& pregunta() const { return pregunta_; }
    const std::string& lletra1() const { return lletra1_; }
    const std::string& lletra2() const { return lletra2_; }
    int llargada() const { return llargada_; }
    int actualImage() const { return actualImage_; }
    // What slot n (1..4) holds: a pattern, a solved word in upper case, or "" when unused.
    const std::string& textSlot(int n) const;

    void declare(Fields& f) override;

protected:
    int spokenScore() const override { return puntuation; }
    void awake() override;
    void start() override;
    void update() override;

private:
    void loadParameters();
    // Draws the next word; a length whose words have run out gives way to the next length.
    void setNewPregunta();
    void setImagesVisibles();
    void addSolucionToText();
    void setSlot(int n, const std::string& text, bool resolt);
    void updatePoints();
    void updateLlargada();
    void sensePreguntes();
    void finishGame();
    Image* imageWord(int n) const;
    Text* textWord(int n) const;

    std::optional<Voltamot> pregunta_;
    std::string lletra1_;
    std::string lletra2_;
    int llargada_ = kLlargadaMin;
    int actualImage_ = 1;
    bool sensePreguntes_ = false;
    bool started_ = false;
    bool resolta_ = false;  // the word on screen was just solved; the next one is on its way
    std::array<std::string, kSlots> slots_;
};

}  // namespace letrario
