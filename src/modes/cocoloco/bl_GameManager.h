// The CocoLoco screen: a hidden theme word, a keyboard, a coconut figure that grows with each miss, against the clock.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace letrario {

class Animator;
class Button;
class AudioSource;
class Body2D;
class GameObject;
class Image;
class Text;
class Timer;
class World;
class bl_Char;

class bl_GameManager : public Component {
public:
    // Words found in the current game; the results screen reads it after the scene change.
    static inline int CurrentScore = 0;
    static constexpr int MaxTrys = 8;
    static constexpr double kTempsReset = 2.0;  // from a found or lost word to the next one

    // --- the word
    std::string CurrentWord;
    int Trys = MaxTrys;
    int CurrentPart = 0;
    // Still hidden, in word order; every letter tile; the gaps between words.
    std::vector<bl_Char*> AllChars;
    std::vector<bl_Char*> cacheChars;
    std::vector<GameObject*> cacheSpace;
    int LettersLeft() const { return static_cast<int>(AllChars.size()); }

    // --- the screen's design
    std::vector<Image*> HangManParts;  // in the order they appear, one per miss
    std::vector<Body2D*> Rigid2D;      // the figure's bodies, pushed away when a word is lost
    std::string letterTemplate = "CocoLetterTile";
    std::string spaceTemplate = "CocoSpaceTile";
    GameObject* WordPanel = nullptr;
    Animator* FlashSentenceAnim = nullptr;
    Image* loadingBar = nullptr;
    Text* CurrentScoreText = nullptr;
    Image* imageTema = nullptr;
    Text* textTema = nullptr;
    Text* textTrys = nullptr;  // the misses left
    Timer* timer = nullptr;
    AudioSource* FSXSource = nullptr;
    std::string succesAudio;
    std::string errorAudio;
    std::string FailAudio;
    Image* imageSO = nullptr;
    std::string spriteSo;
    std::string spriteNoSo;
    Button* buttonHelp = nullptr;  // the help, pressable only while a word is in play
    int coinsPosarLLetra = 10;
    float pushX = 700;
    float pushY = 200;

    // The one game manager of the screen.
    static bl_GameManager* Instance(World& world);

    // A key press: reveals every tile of the letter, or costs a try. True when the word holds it.
    bool NewSelect(const std::string& _char);
    // The word as its tiles show it, to be said: each shown letter in upper case, a "blank" for
    // each hidden one, a comma between words ("blank E blank blank E").
    std::string spokenWord() const;
    void CreateWord();
    void CleanSentence();
    void Reset();
    void OnError();
    void CheckProgress();
    void ActiveLetters(const std::string& letter);
    void SuccessSentence();
    void FailedSentence();
    void setPoints();
    // The help: 10 coins put in one hidden letter (every tile of it).
    void ButtonClickPosarUnaLLetra();
    void buttonClickChangeSound();

    // Keys are taken (a word is in play, not in its pause, and the time is not up).
    bool isPlaying() const { return playing_; }
    bool isTimeUp() const { return timeUp_; }
    // The theme the current word was drawn from.
    int temaParaula() const { return temaParaula_; }

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void showTema(int tema);
    void endWord();
    void hideParts(float seconds);
    void putBodiesBack();
    void blinkScore();
    void playClip(const std::string& clip);
    void setSoundImage();
    void setTrys();
    void noWord();
    void timeUp();

    bool playing_ = false;
    bool timeUp_ = false;
    int temaParaula_ = 0;
    std::vector<Vec2> bodyPositions_;
};

}  // namespace letrario
