/*
 * Runs the answer field common to the screens that judge a typed answer. Text comes in through the
 * field itself, through the on-screen keys' handlers, or through keysOutsideTheField(), which
 * update() calls each frame for keys typed while the field is unfocused. The derived screen judges
 * that text and calls changeColorTextUser() and, if it wishes, startShake(). Both work on timed
 * sequences and put the field back to the colour and position that awake() stored, so awake() has
 * to run before any verdict.
 */
#include "modes/common/AnswerScreen.h"

#include <cmath>
#include <random>
#include <vector>

#include "content/DataBaseAccess.h"
#include "engine/AudioSource.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Utf8.h"
#include "engine/Weak.h"
#include "shell/ColorUtil.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"
#include "settings/GameSettings.h"
#include "progress/GameStats.h"

namespace letrario {
namespace {

// One generator serves all the screens: it is seeded on the first call and keeps its state
// afterwards, so successive helps continue one random series.
std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void AnswerScreen::declare(Fields& f) {
    f.component("textUser", textUser);
    f.component("imageInputTextUser", imageInputTextUser);
    f.component("imageSO", imageSO);
    f.sprite("spriteSo", spriteSo);
    f.sprite("spriteNoSo", spriteNoSo);
    f.sound("success", success);
    f.sound("error", error);

    f.action("buttonClickAnswer", [this] { buttonClickAnswer(); });
    f.action("buttonClickChangeSound", [this] { buttonClickChangeSound(); });
    f.actionText("buttonAddLetter", [this](const std::string& l) { buttonAddLetter(l); });
    f.action("buttonEreseLetter", [this] { buttonEreseLetter(); });
    f.action("buttonEreseAll", [this] { buttonEreseAll(); });
    f.action("readQuestion", [this] { readQuestion(); });
    f.action("sendQuestion", [this] { sendQuestion(); });
}

// The colour and x position read here are the resting state that each flash and swing returns to.
// A derived screen that overrides this method must still call it, or the field would return to
// white and to x = 0.
void AnswerScreen::awake() {
    GameStats::newGame();
    SelfVoicing::noClue();  // nothing said in an earlier game is repeated with this one's clues
    audio_ = gameObject().getComponent<AudioSource>();
    if (imageInputTextUser) colorInput_ = imageInputTextUser->color();
    if (textUser) {
        inputX_ = textUser->rect().anchoredPosition.x;
        // Tab belongs to the game (the Rosco passes with it); Shift+Tab leaves the field.
        textUser->keepsTab = true;
    }
}

void AnswerScreen::update() {
    if (!textUser) return;
    // With reduced motion the field stays still, but shakeInput_ keeps its full second, so
    // isShaking() and the end callback behave the same.
    if (shakeInput_ && !GameSettings::reducedMotion()) {
        auto& r = textUser->rect();
        // The offset is added to the stored x, not to the current one, so the swing cannot drift.
        // It stays within 3 units either side and, at 40 radians a second, makes a little over six
        // swings a second.
        r.anchoredPosition.x = inputX_ + 3.0f * static_cast<float>(std::sin(40.0 * context().time().time()));
    }
    keysOutsideTheField();
}

// A click elsewhere on the screen takes the focus from the answer field; the keys typed after
// it still belong to the answer.
void AnswerScreen::keysOutsideTheField() {
    // A focused field takes its own keys; handling them here too would enter each letter twice.
    if (Util::platform != Util::Platform::Desktop || textUser->isFocused()) return;
    const Input& in = context().input();
    // One branch runs per frame, and typed text comes first: a Backspace or Enter pressed in the
    // same frame as a letter is not acted on here.
    if (!in.typedText().empty()) {
        textUser->insert(in.typedText());
        focusInput();
    } else if (in.keyDown(Key::Backspace)) {
        buttonEreseLetter();
    } else if (in.keyDown(Key::Enter)) {
        buttonClickAnswer();
    }
}

void AnswerScreen::onDisable() {
    Util::screenOff(*this);
    TextToSpeechQuira::stop();
}

std::string AnswerScreen::textUsuari() const { return textUser ? textUser->text() : std::string(); }

// --- feedback ----------------------------------------------------------------------------------

void AnswerScreen::playClip(const std::string& clip) {
    // Speech stops before the checks, so a call silences the voice even with effects off or an
    // empty clip.
    TextToSpeechQuira::stop();
    if (!GameSettings::soundEffects() || !audio_ || clip.empty()) return;
    audio_->clip = clip;
    audio_->play();
}

// The score and lives are read at once, so the derived screen must update them before it calls
// this. A negative value means there is nothing to say: 0 lives is spoken, -1 is left out.
void AnswerScreen::changeColorTextUser(bool correcte, const std::string& shownAnswer) {
    GameStats::answer(correcte);
    const int points = spokenScore();
    const int lives = spokenLives();
    SelfVoicing::sayVerdict(SelfVoicing::sentence({correcte ? SelfVoicing::verdict(true, textUsuari()) : SelfVoicing::missed(shownAnswer),
                                            points >= 0 ? SelfVoicing::score(points) : std::string(),
                                            lives >= 0 ? SelfVoicing::fill("voice_lives", {lives}) : std::string()}));
    // The statistics and the spoken verdict above do not depend on the background image; only the
    // flash does.
    if (!imageInputTextUser) return;
    imageInputTextUser->setColor(ColorUtil::hexToColor(correcte ? kColorCorrecte : kColorIncorrecte));
    // Without this stop, the timer of an earlier verdict would end the new colour too soon. With
    // verdicts at 0 s and 0.6 s the colour now returns at 1.6 s instead of 1.0 s.
    stopSequences("changeColorTextUser");
    startSequence("changeColorTextUser").wait(kTempsResposta).then([this] {
        if (imageInputTextUser) imageInputTextUser->setColor(colorInput_);
    });
}

void AnswerScreen::startShake(std::function<void()> atEnd) {
    shakeInput_ = true;
    // A new shake replaces the one in progress and gets a full second of its own.
    stopSequences("shakeFalse");
    startSequence("shakeFalse").wait(kTempsResposta).then([this, atEnd] {
        shakeInput_ = false;
        // The sine can stop at any offset, so the exact resting x is written back. The callback
        // comes last and finds the field at rest with isShaking() already false.
        if (textUser) textUser->rect().anchoredPosition.x = inputX_;
        if (atEnd) atEnd();
    });
}

void AnswerScreen::parpadeix(GameObject* objecte, int voltes, double temps) {
    if (!objecte) return;
    // The steps run later, when the object may be gone; the weak handle then gives null and the
    // step does nothing.
    Weak<GameObject> target(objecte);
    Sequence& s = startSequence("parpadeix");
    // Even steps hide and odd ones show, so the object ends visible. With voltes 2 and temps 0.5
    // it hides at 0.5 s and 1.5 s and shows at 1 s and 2 s.
    for (int i = 0; i < 2 * voltes; ++i) {
        const bool mostra = i % 2 == 1;
        s.wait(temps).then([target, mostra] {
            if (GameObject* o = target.get()) o->setActive(mostra);
        });
    }
}

// Works on code points, so an accented letter takes one place. "l'eau" gives "_'___", or "l'___"
// when the first letter is known.
std::u32string AnswerScreen::seenMask(const std::u32string& word, bool beginsWithLetter) {
    std::u32string mask(word.size(), U'_');
    for (size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (c == U' ' || c == U'-' || c == U'\'' || c == U'’' || (i == 0 && beginsWithLetter)) mask[i] = c;
    }
    return mask;
}

bool AnswerScreen::revealOneLetter(std::u32string& mask, const std::u32string& word, bool beginsWithLetter) {
    // An empty mask, as before the first help, is built here. For "casa" with a known first letter
    // it becomes "c___", places 1 to 3 are hidden, and drawing 2 gives "c_s_".
    if (mask.size() != word.size()) mask = seenMask(word, beginsWithLetter);
    std::vector<size_t> amagades;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == U'_') amagades.push_back(i);
    }
    if (amagades.empty()) return false;
    // Both ends of the range are included, hence the minus one; the empty check above keeps it
    // from wrapping round.
    const size_t p = amagades[std::uniform_int_distribution<size_t>(0, amagades.size() - 1)(rng())];
    mask[p] = word[p];
    return true;
}

// "c_ a" comes out as an underlined c, "_", a middle dot and an underlined a, with a space between
// each. U+0332 is a combining mark, so it must follow the character it underlines.
std::string AnswerScreen::spaced(const std::string& mascara) {
    std::u32string out;
    for (char32_t c : utf8::decode(mascara)) {
        if (!out.empty()) out += U' ';
        if (c == U' ') out += U'\u00B7';  // a blank between words shows as a dot
        else if (c == U'_') out += c;
        else out += std::u32string{c, U'\u0332'};  // underlined, on the line as the hidden ones
    }
    return utf8::encode(out);
}

// --- sound and report --------------------------------------------------------------------------

void AnswerScreen::setSoundImage() {
    if (imageSO) imageSO->setSprite(TextToSpeechQuira::isSound() ? spriteSo : spriteNoSo);
}

void AnswerScreen::buttonClickChangeSound() {
    // The switch comes first because setSoundImage() reads the state it leaves.
    const bool said = TextToSpeechQuira::switchSound();
    setSoundImage();
    if (!said) readQuestion();
    focusInput();
}

void AnswerScreen::sendQuestion() {
    Util::reportQuestion(DataBaseAccess::getPreguntaActual(), DataBaseAccess::getPreguntaActual2());
}

// --- keyboard ----------------------------------------------------------------------------------

void AnswerScreen::buttonAddLetter(const std::string& letter) {
    if (!textUser) return;
    const std::string current = textUser->text();
    // Refuses a leading blank and a second blank in a row, so "de " stays as it is when space is
    // pressed again. Comparing the last byte is enough, since no byte of a multi-byte UTF-8
    // character equals a space.
    if (letter == " " && (current.empty() || current.back() == ' ')) {
        focusInput();
        return;
    }
    textUser->insert(utf8::toLower(letter));
    focusInput();
}

void AnswerScreen::buttonEreseLetter() {
    if (!textUser) return;
    // Decoding first removes a whole character: "ñ" is two bytes in UTF-8, and dropping one would
    // leave broken text.
    std::u32string chars = utf8::decode(textUser->text());
    if (!chars.empty()) chars.pop_back();
    textUser->setText(utf8::encode(chars));
    focusInput();
}

void AnswerScreen::buttonEreseAll() {
    if (textUser) textUser->setText("");
    focusInput();
}

// On a desktop the answer field keeps the keyboard focus, so that the player types and
// presses Enter whatever was last clicked; on a phone the focus would raise the device's own
// keyboard over the on-screen one.
void AnswerScreen::focusInput() {
    if (textUser && Util::platform == Util::Platform::Desktop && !textUser->isFocused()) textUser->activate();
}

}  // namespace letrario
