// The Escalera screen: six rungs, each the previous word plus one letter, built by dragging tiles.
#pragma once
#include <string>
#include <vector>

#include "content/VariablesTemes.h"
#include "content/Voltamot.h"
#include "engine/Component.h"

namespace letrario {

class AudioSource;
class Button;
class Draggable;
class Image;
class ParaulaSlot;
class Text;

class CanvasGameEscalera : public Component {
public:
    static constexpr double kTempsFinal = 1.0;  // from the last rung to the results

    // Solved rungs of the current (or last) ladder, read by the results screen.
    static inline int puntuation = 0;
    // The words of the rungs solved, as stored (accents kept), for the results to show.
    static inline std::vector<std::string> paraulesResoltes;
    bool isGameOver = false;
    VariablesTemes::Ladder paraules;
    std::vector<ParaulaSlot*> paraulesSlot;  // the rows, top to bottom
    int actualParaula = 0;                   // the rung being played, from 0
    int priceAjuda = 10;

    // --- widgets of the screen's design
    Text* textScore = nullptr;
    Image* loadingBar = nullptr;
    Text* textQuestion = nullptr;
    Text* textConsigna = nullptr;  // what to do on this rung
    Text* textAjuda = nullptr;
    Text* textCoinsAjuda = nullptr;
    Text* textNivell = nullptr;  // the ladder's number
    Button* buttonMessage = nullptr;
    Button* buttonHelp = nullptr;
    Image* imageSO = nullptr;
    std::string spriteSo;
    std::string spriteNoSo;
    std::string success = "correct";  // the clip of a solved rung

    // --- operations of the rows and the controls
    void setParaulaToParaulaSlot();
    void setParaulaToParaulaSlot2();
    void increaseParaula();
    void addCorrectAnswer(const Voltamot& p);
    void readQuestion();
    void correctSound();
    void finishGame();
    void buttonClickHelp();
    void buttonClickChangeSound();
    void sendQuestion();
    // Whether the ladder has a rung after the current one.
    bool hasNextRung() const;

    // --- the keyboard (desktop): a typed letter goes to the next place of the current row,
    // Backspace takes the last one back.
    void typeLetter(char32_t letter);
    void takeBack();
    // A tapped letter of the solved row goes into the first blank of the current rung.
    void dropDown(Draggable& tile);
    // The tile would drop into a blank of the rung being built (a free letter of a solved row
    // while a blank waits below): the keyboard's focus reaches such tiles only.
    bool canDropDown(const Draggable& tile) const;
    int cursor() const { return cursor_; }

    // The help mask of the current rung, upper case ("" before any help).
    std::u32string mascaraAjuda() const { return mascara_; }
    // The rung could not be dealt: the screen says so and the ladder stops there.
    bool isSenseParaula() const { return senseParaula_; }
    ParaulaSlot* currentRow() const;

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void sayVerdict();
    void dealt(bool ok);
    void senseParaula();
    void updateScore();
    void setSoundImage();
    void setAjuda(const std::u32string& mascara);
    void parpadeix(Text* text, int voltes, double temps);
    void refreshCursor();
    bool carriedInto(ParaulaSlot& row, size_t place);

    AudioSource* audio_ = nullptr;
    std::u32string mascara_;
    bool senseParaula_ = false;
    // The verdict on the rung just solved, said with what comes next.
    std::string verdict_;
    bool keyboardUsed_ = false;
    int cursor_ = 0;
    std::u32string sobrants_;  // letters of the word just solved that the player may still type
};

}  // namespace letrario
