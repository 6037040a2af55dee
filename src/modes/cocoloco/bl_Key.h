// One key of the CocoLoco keyboard: pressed once per word, then it shows whether its letter was there.
#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class AudioSource;
class Button;
class Text;

class bl_Key : public Component {
public:
    // The key's character: its label in lower case.
    std::string Char;
    // The look of a used key whose letter the word did not hold, and of one that found letters.
    Color usedColor{0.51f, 0.57f, 0.68f, 1};
    Color hitColor{0.49f, 0.85f, 0.34f, 1};
    // The look of a key not yet used while the keyboard waits for the next word.
    Color waitColor{1, 1, 1, 0.55f};
    std::string PressSound;
    Text* KeyText = nullptr;
    Button* KeyButton = nullptr;

    static constexpr float kResetFade = 1.0f;

    // Sets the character and shows it in upper case.
    void setChar(const std::string& c);
    // A press: the game looks for the letter; the key is then used for the rest of the word.
    void Select();
    // Pressable again, its look fading back to normal.
    void Reset();
    // Unpressable until the next word.
    void DesactiveKey();
    bool isPressable() const;
    bool isUsed() const { return used_; }
    // Whether the letter was in the word (meaningful once used).
    bool wasHit() const { return hit_; }

    void declare(Fields& f) override;

protected:
    void awake() override;
    void start() override;

private:
    void setDisabledLook(const Color& c);

    AudioSource* audio_ = nullptr;
    bool used_ = false;
    bool hit_ = false;
};

}  // namespace letrario
