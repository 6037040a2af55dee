// One letter tile of the CocoLoco word: hidden until its key is pressed, then shown in the verdict's colour.
#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace letrario {

class Image;
class Text;

class bl_Char : public Component {
public:
    // The word's character as stored, accents included.
    std::string Char;
    Text* CharText = nullptr;
    // The tile's face, which changes with the verdict (optional).
    Image* imageFons = nullptr;
    Color textColorNormal{0.118f, 0.165f, 0.22f, 1};
    Color textColorFail{0.94f, 0.32f, 0.31f, 1};
    Color textColorSuccess{0.2f, 0.6f, 0.2f, 1};
    Color fonsColorSuccess{0.85f, 0.97f, 0.8f, 1};
    Color fonsColorFail{1.0f, 0.88f, 0.88f, 1};
    bool isVisibleChar = false;

    static constexpr float kFade = 1.0f;

    // Takes the character, shown in upper case and hidden.
    void GetInfo(const std::string& c);
    // Shows the character: a key found it.
    void ActiveLetter();
    // Shows it at once, in the plain colour: a character no key can find (a hyphen).
    void Given();
    // The word was found: every tile turns the success colour.
    void Success();
    // The word was lost: a tile still hidden shows in the fail colour.
    void Failed();
    // The form a key must have to find it ("a" for "á"); "" for what no key finds.
    std::string clau() const;

    void declare(Fields& f) override;

protected:
    void awake() override;

private:
    void fadeText(const Color& to);
};

}  // namespace letrario
