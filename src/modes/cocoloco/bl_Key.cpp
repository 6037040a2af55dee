/*
 * Handles one key from its press to the next word. Select marks it used, asks the game manager
 * whether the word holds the letter and colours the key by the answer; DesactiveKey locks it
 * between words and Reset opens it again. The verdict is stored as the button's disabled colour,
 * so it shows once the button stops being interactable.
 */
#include "modes/cocoloco/bl_Key.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/Graphic.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "modes/cocoloco/bl_GameManager.h"

namespace letrario {

void bl_Key::declare(Fields& f) {
    f.text("Char", Char);
    f.color("usedColor", usedColor);
    f.color("hitColor", hitColor);
    f.color("waitColor", waitColor);
    f.sound("PressSound", PressSound);
    f.component("KeyText", KeyText);
    f.component("KeyButton", KeyButton);
    f.action("Select", [this] { Select(); });
}

void bl_Key::awake() {
    if (!KeyButton) KeyButton = gameObject().getComponent<Button>();
    if (!KeyText) KeyText = gameObject().getComponentInChildren<Text>();
    audio_ = gameObject().getComponent<AudioSource>();
    if (!Char.empty()) setChar(Char);
}

void bl_Key::start() {
    if (KeyButton) KeyButton->onClick().addListener([this] { Select(); });
}

void bl_Key::setChar(const std::string& c) {
    // Lower case is the stored form because getKey and NewSelect compare the text exactly.
    Char = utf8::toLower(c);
    if (KeyText) KeyText->setText(utf8::toUpper(Char));
}

bool bl_Key::isPressable() const { return KeyButton && KeyButton->interactable() && !used_; }

void bl_Key::setDisabledLook(const Color& c) {
    if (!KeyButton) return;
    ColorBlock colors = KeyButton->colors();
    colors.disabled = c;
    KeyButton->setColors(colors);
}

void bl_Key::Select() {
    if (!isPressable()) return;
    // Set before NewSelect, since a press that ends the word also runs DesactiveKey on this key,
    // which gives the waiting look to unused keys only.
    used_ = true;
    hit_ = bl_GameManager::Instance(world())->NewSelect(Char);
    setDisabledLook(hit_ ? hitColor : usedColor);
    KeyButton->setInteractable(false);
    if (!PressSound.empty() && audio_) {
        audio_->clip = PressSound;
        audio_->play();
    }
}

void bl_Key::Reset() {
    used_ = false;
    hit_ = false;
    if (!KeyButton) return;
    KeyButton->setInteractable(true);
    // The button's own fade is a quick one for presses; a new word brings the keys back slowly.
    if (Graphic* g = KeyButton->targetGraphic()) {
        const ColorBlock& colors = KeyButton->colors();
        // The normal colour is scaled by the multiplier: a channel of 0.4 with a multiplier of 2
        // fades to 0.8.
        const float k = colors.colorMultiplier;
        const Color& n = colors.normal;
        g->crossFadeColor({n.r * k, n.g * k, n.b * k, n.a * k}, kResetFade, true, true);
    }
}

void bl_Key::DesactiveKey() {
    if (!KeyButton) return;
    // A used key keeps its hit or miss colour during the pause.
    if (!used_) setDisabledLook(waitColor);
    KeyButton->setInteractable(false);
}

}  // namespace letrario
