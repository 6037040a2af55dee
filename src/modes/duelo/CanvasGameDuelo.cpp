#include "modes/duelo/CanvasGameDuelo.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "localisation/Idioma.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/ColorUtil.h"
#include "shell/SceneManagerQuira.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"

namespace letrario {
namespace {

std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void setText(Text* t, const std::string& s) {
    if (t) t->setText(s);
}

void setInteractable(Button* b, bool on) {
    if (b) b->setInteractable(on);
}

// The mask as the player reads it: one character after another, spaced so that the blanks
// of "_ _ a _" stay apart.
std::string spaced(const std::string& mascara) {
    std::string out;
    for (char32_t c : utf8::decode(mascara)) {
        if (!out.empty()) out += ' ';
        out += utf8::encode(c);
    }
    return out;
}

}  // namespace

void CanvasGameDuelo::declare(Fields& f) {
    f.component("textScore", textScore);
    f.component("loadingBar", loadingBar);
    f.component("textQuestion", textQuestion);
    f.component("textEmpiezaPor", textEmpiezaPor);
    f.component("textAjuda", textAjuda);
    f.object("textSolucio", textSolucio);
    f.component("textCoinsAjuda", textCoinsAjuda);
    f.component("imageTema", imageTema);
    f.component("textVides", textVides);
    f.component("textUser", textUser);
    f.component("imageInputTextUser", imageInputTextUser);
    f.component("buttonAnswer", buttonAnswer);
    f.component("buttonHelp", buttonHelp);
    f.component("buttonMessage", buttonMessage);
    f.component("imageSO", imageSO);
    f.sprite("spriteSo", spriteSo);
    f.sprite("spriteNoSo", spriteNoSo);
    f.component("imagePoint1", imagePoint1);
    f.component("imagePoint2", imagePoint2);
    f.sprite("spriteVidaPerduda", spriteVidaPerduda);
    f.color("wrongColor", wrongColor);
    f.sound("success", success);
    f.sound("error", error);
    f.integer("priceAjuda", priceAjuda);

    f.action("buttonClickAnswer", [this] { buttonClickAnswer(); });
    f.action("buttonClickVoltamot", [this] { buttonClickVoltamot(); });
    f.action("buttonClickHelp", [this] { buttonClickHelp(); });
    f.action("buttonClickChangeSound", [this] { buttonClickChangeSound(); });
    f.actionText("buttonAddLetter", [this](const std::string& l) { buttonAddLetter(l); });
    f.action("buttonEreseLetter", [this] { buttonEreseLetter(); });
    f.action("buttonEreseAll", [this] { buttonEreseAll(); });
    f.action("readQuestion", [this] { readQuestion(); });
    f.action("sendQuestion", [this] { sendQuestion(); });
}

void CanvasGameDuelo::awake() {
    if (imageInputTextUser) colorInput_ = imageInputTextUser->color();
    if (textUser) inputX_ = textUser->rect().anchoredPosition.x;
    if (textSolucio) textSolucio->setActive(false);
}

void CanvasGameDuelo::start() {
    audio_ = gameObject().getComponent<AudioSource>();
    context().audio().setPaused(false);
    Util::screenOn(*this);

    puntuation = 0;
    updatePoints();
    vides = 2;
    updateVides();

    const int lletra = TemesPref::getLletra();
    pregunta_ = DueloLletres::getPregunta(lletra);
    if (pregunta_) mostraPregunta();
    else sensePreguntes();

    loadParameters();
    setText(imageTema, DueloLletres::getTextLletra(lletra));
    focusInput();
}

void CanvasGameDuelo::loadParameters() {
    setSoundImage();
    setInteractable(buttonAnswer, false);
    isGameOver = false;
    startSequence("buttonsInterectable").wait(kTempsResposta).then([this] {
        if (!sensePreguntes_ && !isGameOver) setInteractable(buttonAnswer, true);
    });
}

void CanvasGameDuelo::update() {
    if (!textUser) return;
    if (shakeInput_) {
        auto& r = textUser->rect();
        r.anchoredPosition.x = inputX_ + 3.0f * static_cast<float>(std::sin(40.0 * context().time().time()));
    }
    keysOutsideTheField();
}

// A click elsewhere on the screen takes the focus from the answer field; the keys typed after
// it still belong to the answer.
void CanvasGameDuelo::keysOutsideTheField() {
    if (Util::platform != Util::Platform::Desktop || textUser->isFocused()) return;
    const Input& in = context().input();
    if (!in.typedText().empty()) {
        textUser->setText(textUser->text() + in.typedText());
        focusInput();
    } else if (in.keyDown(Key::Backspace)) {
        buttonEreseLetter();
    } else if (in.keyDown(Key::Enter)) {
        buttonClickAnswer();
    }
}

void CanvasGameDuelo::onDisable() {
    Util::screenOff(*this);
    TextToSpeechQuira::stop();
}

// --- questions ---------------------------------------------------------------------------------

void CanvasGameDuelo::mostraPregunta() {
    setText(textQuestion, pregunta_->getDescripcio());
    const std::string encap = Idioma::getText(pregunta_->isComenca() ? "empieza" : "contiene");
    setText(textEmpiezaPor, encap + " \"" + pregunta_->getLletra() + "\"");
    readQuestion();
}

// The letter has no clues in this language's questions: the screen says so and takes no
// answers; the back key and button still lead out.
void CanvasGameDuelo::sensePreguntes() {
    sensePreguntes_ = true;
    setText(textEmpiezaPor, "");
    setText(textQuestion, Idioma::getText("no_question"));
    setInteractable(buttonAnswer, false);
    setInteractable(buttonHelp, false);
    setInteractable(buttonMessage, false);
}

void CanvasGameDuelo::readQuestion() {
    if (!pregunta_) return;
    const std::string encap = textEmpiezaPor ? textEmpiezaPor->text() : std::string();
    const std::string pista = textQuestion ? textQuestion->text() : std::string();
    TextToSpeechQuira::read(encap + ". " + pista);
}

void CanvasGameDuelo::buttonClickVoltamot() {
    if (sensePreguntes_) return;
    auto seguent = DueloLletres::getPregunta(TemesPref::getLletra());
    if (!seguent) {
        sensePreguntes();
        return;
    }
    pregunta_ = std::move(seguent);
    mostraPregunta();
    validate_ = false;
    if (textUser) textUser->setText("");
    setAjuda("");
    if (textSolucio) textSolucio->setActive(false);
    focusInput();
}

// --- answers -----------------------------------------------------------------------------------

std::string CanvasGameDuelo::textUsuari() const { return textUser ? textUser->text() : std::string(); }

void CanvasGameDuelo::buttonClickAnswer() {
    if (validate_ || sensePreguntes_ || isGameOver || !pregunta_) return;
    validate_ = true;
    const std::string typed = textUsuari();
    if (pregunta_->esCorrect(typed)) {
        ++puntuation;
        updatePoints();
        playClip(success);
        if (textUser) textUser->setText(pregunta_->getParaulaUnica(typed));
        changeColorTextUser(true);
        parpadeix(textScore ? &textScore->gameObject() : nullptr, 3, 0.2);
    } else {
        setAjuda(pregunta_->getParaulaUnica(typed));
        if (textSolucio) textSolucio->setActive(true);
        --vides;
        updateVides();
        playClip(error);
        startShake();
        changeColorTextUser(false);
    }

    if (vides == 1 && isParpadeix_) {
        isParpadeix_ = false;
        parpadeixVida(imagePoint1, 2, 0.2);
        startSequence("voltamot").wait(kTempsResposta).then([this] { buttonClickVoltamot(); });
    } else if (vides <= 0) {
        parpadeixVida(imagePoint2, 2, 0.2);
        isGameOver = true;
        finishGame();
    } else {
        startSequence("voltamot").wait(kTempsResposta).then([this] { buttonClickVoltamot(); });
    }
    focusInput();
}

void CanvasGameDuelo::finishGame() {
    if (!isGameOver) return;
    setInteractable(buttonAnswer, false);
    setInteractable(buttonHelp, false);
    startSequence("finishGame").wait(kTempsFinal).then([] {
        SceneManagerQuira::offerAdvertisement();
        SceneManagerQuira::openSceneStatic("DueloFinishScene");
    });
}

// --- feedback ----------------------------------------------------------------------------------

void CanvasGameDuelo::updatePoints() {
    setText(textScore, std::to_string(puntuation));
    if (loadingBar) {
        const float llindar = static_cast<float>(std::max(1, GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL));
        loadingBar->setFillAmount(std::min(1.0f, static_cast<float>(puntuation) / llindar));
    }
}

void CanvasGameDuelo::updateVides() { setText(textVides, std::to_string(std::max(0, vides))); }

void CanvasGameDuelo::playClip(const std::string& clip) {
    TextToSpeechQuira::stop();
    if (!TextToSpeechQuira::isSound() || !audio_ || clip.empty()) return;
    audio_->clip = clip;
    audio_->play();
}

// The answer field takes the colour of the verdict for as long as the answer is shown.
void CanvasGameDuelo::changeColorTextUser(bool correcte) {
    if (!imageInputTextUser) return;
    imageInputTextUser->setColor(ColorUtil::hexToColor(correcte ? kColorCorrecte : kColorIncorrecte));
    stopSequences("changeColorTextUser");
    startSequence("changeColorTextUser").wait(kTempsResposta).then([this] {
        if (imageInputTextUser) imageInputTextUser->setColor(colorInput_);
    });
}

void CanvasGameDuelo::startShake() {
    shakeInput_ = true;
    stopSequences("shakeFalse");
    startSequence("shakeFalse").wait(kTempsResposta).then([this] {
        shakeInput_ = false;
        if (textUser) textUser->rect().anchoredPosition.x = inputX_;
    });
}

void CanvasGameDuelo::parpadeix(GameObject* objecte, int voltes, double temps) {
    if (!objecte) return;
    Sequence& s = startSequence("parpadeix");
    for (int i = 0; i < 2 * voltes; ++i) {
        const bool mostra = i % 2 == 1;
        s.wait(temps).then([objecte, mostra] { objecte->setActive(mostra); });
    }
}

// A lost life blinks, then stays marked both by its picture and by its colour.
void CanvasGameDuelo::parpadeixVida(Image* vida, int voltes, double temps) {
    if (!vida) return;
    parpadeix(&vida->gameObject(), voltes, temps);
    startSequence("vida").wait(2 * voltes * temps).then([this, vida] {
        if (!spriteVidaPerduda.empty()) vida->setSprite(spriteVidaPerduda);
        vida->setColor(wrongColor);
    });
}

void CanvasGameDuelo::setSoundImage() {
    if (imageSO) imageSO->setSprite(TextToSpeechQuira::isSound() ? spriteSo : spriteNoSo);
}

void CanvasGameDuelo::buttonClickChangeSound() {
    TextToSpeechQuira::saveSound(!TextToSpeechQuira::isSound());
    setSoundImage();
    readQuestion();
    focusInput();
}

// --- help --------------------------------------------------------------------------------------

void CanvasGameDuelo::setAjuda(const std::string& mascara) {
    mascara_ = mascara;
    if (!textAjuda) return;
    const bool isMascara = mascara.find('_') != std::string::npos;
    // A long word's spaced mask would not fit the line at the usual size.
    const size_t shown = utf8::length(mascara) * (isMascara ? 2 : 1);
    textAjuda->setFontSize(shown > 24 ? 32 : 42);
    textAjuda->setText(isMascara ? spaced(mascara) : mascara);
}

void CanvasGameDuelo::buttonClickHelp() {
    if (!pregunta_ || sensePreguntes_ || isGameOver) return;
    if (!CoinsHelper::haveCoins(priceAjuda)) {
        Util::showToast(*this, Idioma::getText("no_coins"), 1.5);
        return;
    }
    const std::u32string paraula = utf8::decode(pregunta_->getParaulaUnica());
    std::u32string mascara = utf8::decode(mascara_);
    if (!mascara.empty() && mascara.find(U'_') == std::u32string::npos) return;

    CoinsHelper::downCoins(priceAjuda);
    setText(textCoinsAjuda, std::to_string(priceAjuda));
    if (mascara.size() != paraula.size()) mascara.assign(paraula.size(), U'_');

    std::vector<size_t> amagades;
    for (size_t i = 0; i < mascara.size(); ++i) {
        if (mascara[i] == U'_') amagades.push_back(i);
    }
    if (amagades.empty()) return;
    const size_t p = amagades[std::uniform_int_distribution<size_t>(0, amagades.size() - 1)(rng())];
    mascara[p] = paraula[p];
    setAjuda(utf8::encode(mascara));
    parpadeix(textAjuda ? &textAjuda->gameObject() : nullptr, 2, 0.2);

    if (Voltamot::clearTextStatic(utf8::encode(mascara)) == Voltamot::clearTextStatic(utf8::encode(paraula))) {
        if (textUser) textUser->setText(utf8::encode(paraula));
        buttonClickAnswer();
        return;
    }
    focusInput();
}

// --- keyboard ----------------------------------------------------------------------------------

void CanvasGameDuelo::buttonAddLetter(const std::string& letter) {
    if (!textUser) return;
    const std::string current = textUser->text();
    if (letter == " " && (current.empty() || current.back() == ' ')) {
        focusInput();
        return;
    }
    textUser->setText(current + utf8::toLower(letter));
    focusInput();
}

void CanvasGameDuelo::buttonEreseLetter() {
    if (!textUser) return;
    std::u32string chars = utf8::decode(textUser->text());
    if (!chars.empty()) chars.pop_back();
    textUser->setText(utf8::encode(chars));
    focusInput();
}

void CanvasGameDuelo::buttonEreseAll() {
    if (textUser) textUser->setText("");
    focusInput();
}

// On a desktop the answer field keeps the keyboard focus, so that the player types and
// presses Enter whatever was last clicked; on a phone the focus would raise the device's own
// keyboard over the on-screen one.
void CanvasGameDuelo::focusInput() {
    if (textUser && Util::platform == Util::Platform::Desktop && !textUser->isFocused()) textUser->activate();
}

void CanvasGameDuelo::sendQuestion() {
    Util::SendEmail("2- " + DataBaseAccess::getPreguntaActual2() + "\r\n\r\n1- " + DataBaseAccess::getPreguntaActual() +
                    "\r\n");
}

}  // namespace letrario
