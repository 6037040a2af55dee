/*
 * Takes one letter tile through its hidden, found, won and lost looks. GetInfo loads a character
 * and makes its text transparent; the later calls change the tint to fit the outcome, and
 * isVisibleChar records that the letter shows. Text and image are both optional, so that state is
 * kept even when there is nothing to draw on.
 */
#include "modes/cocoloco/bl_Char.h"

#include "content/Voltamot.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace letrario {

void bl_Char::declare(Fields& f) {
    f.component("CharText", CharText);
    f.component("imageFons", imageFons);
    f.color("textColorNormal", textColorNormal);
    f.color("textColorFail", textColorFail);
    f.color("textColorSuccess", textColorSuccess);
    f.color("fonsColorSuccess", fonsColorSuccess);
    f.color("fonsColorFail", fonsColorFail);
}

void bl_Char::awake() {
    if (!CharText) CharText = gameObject().getComponentInChildren<Text>();
}

// The text's own colour stays white; the fade tint carries the colour the player sees.
void bl_Char::fadeText(const Color& to) {
    if (CharText) CharText->crossFadeColor(to, kFade, false, true);
}

void bl_Char::GetInfo(const std::string& c) {
    Char = c;
    isVisibleChar = false;
    if (!CharText) return;
    CharText->setColor(Color::white());
    // Zero alpha over zero seconds hides the letter at once but keeps the normal hue, so the fade
    // in ActiveLetter changes the alpha alone.
    CharText->crossFadeColor({textColorNormal.r, textColorNormal.g, textColorNormal.b, 0}, 0, false, true);
    CharText->setText(utf8::toUpper(c));
}

void bl_Char::ActiveLetter() {
    isVisibleChar = true;
    fadeText(textColorNormal);
}

void bl_Char::Given() {
    isVisibleChar = true;
    if (CharText) CharText->crossFadeColor(textColorNormal, 0, false, true);
}

void bl_Char::Success() {
    isVisibleChar = true;
    fadeText(textColorSuccess);
    if (imageFons) imageFons->crossFadeColor(fonsColorSuccess, kFade, false, true);
}

void bl_Char::Failed() {
    if (isVisibleChar) return;
    isVisibleChar = true;
    fadeText(textColorFail);
    if (imageFons) imageFons->crossFadeColor(fonsColorFail, kFade, false, true);
}

// Char keeps its accents for display; this stripped form is the one compared with a key's Char.
std::string bl_Char::clau() const { return Voltamot::clearTextStatic(Char); }

}  // namespace letrario
