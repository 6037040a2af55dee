#include "modes/letra/CanvasGameLetra.h"

#include <algorithm>
#include <exception>

#include "coins/CoinsHelper.h"
#include "content/QuerysBDD.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "localisation/Idioma.h"
#include "modes/common/Timer.h"
#include "modes/common/Widgets.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/ColorUtil.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"
#include "util/TextUtil.h"

namespace letrario {

using widgets::setText;
using widgets::setInteractable;

namespace {

// Both texts of a drawn word decrypt, or the word cannot be played.
bool readable(const Voltamot& v) {
    std::string why;
    if (v.isReadable(why)) return true;
    Logs::device("Letra: a drawn word cannot be read (" + why + "); drawing another");
    return false;
}

// What the player typed after `shown`, the text the field held; "" when the field no longer
// begins with it.
std::string after(const std::string& field, const std::string& shown) {
    if (field.size() <= shown.size() || field.compare(0, shown.size(), shown) != 0) return {};
    return TextUtil::trim(field.substr(shown.size()));
}

}  // namespace

void CanvasGameLetra::declare(Fields& f) {
    AnswerScreen::declare(f);
    f.component("imageWord1", imageWord1);
    f.component("imageWord2", imageWord2);
    f.component("imageWord3", imageWord3);
    f.component("imageWord4", imageWord4);
    f.component("textScore", textScore);
    f.component("loadingBar", loadingBar);
    f.component("textQuestion", textQuestion);
    f.component("textEmpiezaPor", textEmpiezaPor);
    f.component("textCoinsAjuda", textCoinsAjuda);
    f.component("textLletres", textLletres);
    f.component("textLlargada", textLlargada);
    f.component("buttonAnswer", buttonAnswer);
    f.component("buttonHelp", buttonHelp);
    f.component("buttonMessage", buttonMessage);
    f.component("timer", timer);
    f.color("colorSlotActual", colorSlotActual);
    f.color("colorSlotResolt", colorSlotResolt);
    f.integer("priceAjuda", priceAjuda);

    f.action("buttonClickVoltamot", [this] { buttonClickVoltamot(); });
    f.action("buttonClickHelp", [this] { buttonClickHelp(); });
}

// --- the pattern -------------------------------------------------------------------------------

std::string CanvasGameLetra::getPatro(const std::string& paraula, const std::string& lletra1,
                                      const std::string& lletra2) {
    const std::string neta1 = Voltamot::clearTextStatic(lletra1);
    const std::string neta2 = Voltamot::clearTextStatic(lletra2);
    bool primera = false, segona = false;
    std::u32string patro;
    // Each character is compared in its plain form, so that an accented letter of the word
    // counts as the pair's letter and is still shown with its accent.
    for (char32_t c : utf8::decode(paraula)) {
        const std::string neta = Voltamot::clearTextStatic(utf8::encode(c));
        if (!primera && !neta.empty() && neta == neta1) {
            patro += c;
            primera = true;
        } else if (!segona && !neta.empty() && neta == neta2) {
            patro += c;
            segona = true;
        } else {
            patro += U'_';
        }
    }
    return TextUtil::trim(utf8::toUpper(utf8::encode(patro)));
}

int CanvasGameLetra::nextLlargada(int llargada) { return llargada >= kLlargadaMax ? kLlargadaMin : llargada + 1; }

const std::string& CanvasGameLetra::textSlot(int n) const {
    static const std::string buit;
    if (n < 1 || n > kSlots) return buit;
    return slots_[static_cast<size_t>(n - 1)];
}

Image* CanvasGameLetra::imageWord(int n) const {
    switch (n) {
        case 1: return imageWord1;
        case 2: return imageWord2;
        case 3: return imageWord3;
        case 4: return imageWord4;
        default: return nullptr;
    }
}

Text* CanvasGameLetra::textWord(int n) const {
    Image* slot = imageWord(n);
    return slot ? slot->gameObject().getComponentInChildren<Text>(true) : nullptr;
}

// --- start ---------------------------------------------------------------------------------------

void CanvasGameLetra::awake() {
    AnswerScreen::awake();
    if (!timer) timer = gameObject().getComponent<Timer>();
}

void CanvasGameLetra::start() {
    context().audio().setPaused(false);
    actualImage_ = 1;
    llargada_ = kLlargadaMin;
    Util::screenOn(*this);

    const std::u32string parella = utf8::decode(TemesPref::getLletras());
    lletra1_ = parella.size() > 0 ? utf8::encode(parella[0]) : std::string();
    lletra2_ = parella.size() > 1 ? utf8::encode(parella[1]) : std::string();
    setText(textLletres, lletra1_ + lletra2_);

    puntuation = 0;
    updatePoints();
    if (textCoinsAjuda) textCoinsAjuda->setText(std::to_string(priceAjuda));

    started_ = true;
    if (lletra2_.empty()) {
        Logs::warn("Letra: the stored pair '" + TemesPref::getLletras() + "' is not two letters");
        sensePreguntes();
    } else {
        setNewPregunta();
    }
    loadParameters();
    focusInput();
}

void CanvasGameLetra::loadParameters() {
    setSoundImage();
    setInteractable(buttonAnswer, false);
    isGameOver = false;
    if (timer) timer->startTime();
    startSequence("buttonsInterectable").wait(kTempsResposta).then([this] {
        if (!sensePreguntes_ && !isGameOver) setInteractable(buttonAnswer, true);
    });
}

// --- questions -----------------------------------------------------------------------------------

void CanvasGameLetra::setNewPregunta() {
    constexpr int kLlargades = kLlargadaMax - kLlargadaMin + 1;
    for (int provades = 0; provades < kLlargades; ++provades) {
        if (actualImage_ == 1) slots_.fill(std::string());
        std::optional<Voltamot> q;
        // A word that cannot be read is passed over; the store does not give it twice in a group.
        for (int intent = 0; intent <= kSlots && !q; ++intent) {
            const int posicio = intent == 0 ? actualImage_ - 1 : std::max(1, actualImage_ - 1);
            q = QuerysBDD::GetQuestionLetra(lletra1_, lletra2_, llargada_, posicio);
            if (!q) break;
            if (!readable(*q)) q.reset();
        }
        if (q) {
            pregunta_ = std::move(q);
            resolta_ = false;
            setImagesVisibles();
            addSolucionToText();
            updateLlargada();
            setText(textQuestion, pregunta_->getDescripcio());
            readQuestion();
            return;
        }
        // The words of this length have run out (or there are none): the game goes on with the
        // next length instead of waiting for a word that cannot come.
        Logs::info("Letra: no more words of " + std::to_string(llargada_) + " letters for " + lletra1_ + lletra2_ +
                   "; going on with the next length");
        llargada_ = nextLlargada(llargada_);
        actualImage_ = 1;
    }
    sensePreguntes();
}

void CanvasGameLetra::setImagesVisibles() {
    for (int n = 1; n <= kSlots; ++n) {
        Image* slot = imageWord(n);
        if (!slot) continue;
        slot->gameObject().setActive(n <= actualImage_);
        slot->setColor(n < actualImage_ ? colorSlotResolt : colorSlotActual);
    }
}

void CanvasGameLetra::setSlot(int n, const std::string& text, bool resolt) {
    if (n < 1 || n > kSlots) return;
    slots_[static_cast<size_t>(n - 1)] = text;
    setText(textWord(n), resolt ? text : spaced(text));
    if (Image* slot = imageWord(n)) slot->setColor(resolt ? colorSlotResolt : colorSlotActual);
}

void CanvasGameLetra::addSolucionToText() {
    const std::string patro = getPatro(pregunta_->getParaulaUnica(), lletra1_, lletra2_);
    setSlot(actualImage_, patro, false);
    setText(textEmpiezaPor, spaced(patro));
}

void CanvasGameLetra::updateLlargada() {
    if (!textLlargada) return;
    textLlargada->setText(TextUtil::replaceAll(Idioma::getText("letra_words_n"), "{n}", std::to_string(llargada_)));
}

// Nothing can be drawn for this pair: the screen says so and takes no answers; back still leads out.
void CanvasGameLetra::sensePreguntes() {
    sensePreguntes_ = true;
    pregunta_.reset();
    setText(textEmpiezaPor, "");
    setText(textQuestion, Idioma::getText("no_words_pair"));
    for (int n = 1; n <= kSlots; ++n) {
        if (Image* slot = imageWord(n)) slot->gameObject().setActive(false);
    }
    setInteractable(buttonAnswer, false);
    setInteractable(buttonHelp, false);
    setInteractable(buttonMessage, false);
    if (timer) timer->pause();
}

// By ear the clue comes with what the slot shows a sighted player: the word's length and where
// the pair's letters (and any bought ones) stand.
void CanvasGameLetra::readQuestion() {
    if (!pregunta_ || !textQuestion) return;
    if (SelfVoicing::isOn()) {
        SelfVoicing::sayClue(SelfVoicing::sentence({textQuestion->text(), SelfVoicing::wordShape(textSlot(actualImage_))}));
        return;
    }
    TextToSpeechQuira::read(textQuestion->text());
}

void CanvasGameLetra::buttonClickVoltamot() {
    if (sensePreguntes_ || isGameOver) return;
    // In a race the player types on at once: what follows the solved word in the field is the
    // start of the next answer.
    const std::string seguent = resolta_ && textUser ? after(textUser->text(), pregunta_->getParaulaUnica()) : "";
    setNewPregunta();
    validate_ = false;
    if (textUser) textUser->setText(seguent);
    focusInput();
}

// --- answers -------------------------------------------------------------------------------------

void CanvasGameLetra::buttonClickAnswer() {
    if (validate_ || !started_ || sensePreguntes_ || isGameOver || !pregunta_) return;
    if (buttonAnswer && !buttonAnswer->isInteractable()) return;
    const std::string typed = textUsuari();
    // An empty field is no answer: Enter pressed by accident costs nothing.
    if (Voltamot::clearTextStatic(typed).empty()) return;
    validate_ = true;
    focusInput();

    if (!pregunta_->esCorrect(typed)) {
        playClip(error);
        // The same word is tried again once the field has stopped shaking, in a field cleared
        // of the miss but not of what the player typed meanwhile.
        startShake([this, typed] {
            validate_ = false;
            if (textUser) textUser->setText(after(textUser->text(), typed));
        });
        changeColorTextUser(false);
        return;
    }

    const std::string paraula = pregunta_->getParaulaUnica();
    resolta_ = true;
    setSlot(actualImage_, utf8::toUpper(paraula), true);
    if (textUser) textUser->setText(paraula);
    if (actualImage_ == kSlots) {
        actualImage_ = 1;
        llargada_ = nextLlargada(llargada_);
    } else {
        ++actualImage_;
    }
    ++puntuation;
    updatePoints();
    playClip(success);
    changeColorTextUser(true);
    parpadeix(textScore ? &textScore->gameObject() : nullptr, 3, 0.2);
    startSequence("voltamot").wait(kTempsResposta).then([this] { buttonClickVoltamot(); });
}

void CanvasGameLetra::updatePoints() {
    setText(textScore, std::to_string(puntuation));
    if (loadingBar) {
        const float llindar = static_cast<float>(std::max(1, GamePrefs::LETRA_VALOR_OBRIR_NOU_NIVELL));
        loadingBar->setFillAmount(std::min(1.0f, static_cast<float>(puntuation) / llindar));
    }
}

// --- help ----------------------------------------------------------------------------------------

void CanvasGameLetra::buttonClickHelp() {
    if (!pregunta_ || sensePreguntes_ || isGameOver) return;
    // While an answer is judged the slot has already moved on: a help now would be charged for
    // the word just solved.
    if (validate_) return;
    if (!CoinsHelper::haveCoins(priceAjuda)) {
        Util::showToast(*this, Idioma::getText("no_coins"), 1.5);
        return;
    }
    const std::u32string paraula = utf8::decode(pregunta_->getParaulaUnica());
    std::u32string mascara = utf8::decode(textSlot(actualImage_));
    if (!mascara.empty() && mascara.find(U'_') == std::u32string::npos) return;

    CoinsHelper::downCoins(priceAjuda);
    setText(textCoinsAjuda, std::to_string(priceAjuda));
    if (mascara.empty()) mascara.assign(paraula.size(), U'_');
    const std::u32string abans = mascara;
    if (!revealOneLetter(mascara, paraula)) return;
    const std::string patro = utf8::toUpper(utf8::encode(mascara));
    setSlot(actualImage_, patro, false);
    setText(textEmpiezaPor, spaced(patro));
    Text* slotText = textWord(actualImage_);
    parpadeix(slotText ? &slotText->gameObject() : nullptr, 2, 0.2);

    if (Voltamot::clearTextStatic(patro) == Voltamot::clearTextStatic(utf8::encode(paraula))) {
        if (textUser) textUser->setText(utf8::encode(paraula));
        buttonClickAnswer();
        return;
    }
    // The letter bought, said by its place (the word completed by it says its verdict instead).
    for (size_t i = 0; i < mascara.size() && i < abans.size(); ++i) {
        if (mascara[i] != abans[i]) {
            SelfVoicing::say(SelfVoicing::letterAt(utf8::encode(utf8::toUpper(mascara[i])), static_cast<int>(i) + 1));
            break;
        }
    }
    focusInput();
}

// --- the end -------------------------------------------------------------------------------------

void CanvasGameLetra::update() {
    AnswerScreen::update();
    if (!started_ || isGameOver || sensePreguntes_) return;
    if (timer && timer->isTimeFinish) {
        isGameOver = true;
        finishGame();
    }
}

// The word the player was looking for stays in red for a moment before the results (and is
// said, played by ear).
void CanvasGameLetra::finishGame() {
    if (!isGameOver) return;
    SelfVoicing::noClue();
    const bool muestra = textEmpiezaPor && pregunta_ && !resolta_;
    if (muestra) {
        textEmpiezaPor->setColor(ColorUtil::hexToColor(kColorIncorrecte));
        textEmpiezaPor->setText(spaced(utf8::toUpper(pregunta_->getParaulaUnica())));
    }
    SelfVoicing::say(muestra ? SelfVoicing::fillWords("voice_time_up_it_was", {pregunta_->getParaulaUnica()})
                             : Idioma::getText("time_up"));
    setInteractable(buttonAnswer, false);
    setInteractable(buttonHelp, false);
    stopSequences("voltamot");
    startSequence("finishGame").wait(kTempsFinal).then([] {
        SceneManagerQuira::offerAdvertisement();
        SceneManagerQuira::openSceneStatic(LETRA_FINISH_SCENE);
    });
}

}  // namespace letrario
