/*
 * Runs a duel as a loop: a clue is shown, the answer is judged, and after a wait the next clue
 * replaces it until the lives run out. buttonClickAnswer sets validate_ and buttonClickVoltamot
 * clears it with the new clue, which keeps one clue from being judged twice. Score and lives are
 * statics, so start must reset them for each game. When no clue can be had, sensePreguntes_ turns
 * off answers, help and further clues.
 */
#include "modes/duelo/CanvasGameDuelo.h"

#include <algorithm>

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
#include "modes/common/Widgets.h"
#include "modes/duelo/DueloLletres.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"

namespace letrario {

using widgets::setText;
using widgets::setInteractable;

void CanvasGameDuelo::declare(Fields& f) {
    AnswerScreen::declare(f);
    f.component("textScore", textScore);
    f.component("loadingBar", loadingBar);
    f.component("textQuestion", textQuestion);
    f.component("textEmpiezaPor", textEmpiezaPor);
    f.component("textAjuda", textAjuda);
    f.object("textSolucio", textSolucio);
    f.component("textCoinsAjuda", textCoinsAjuda);
    f.component("imageTema", imageTema);
    f.component("textVides", textVides);
    f.component("buttonAnswer", buttonAnswer);
    f.component("buttonHelp", buttonHelp);
    f.component("buttonMessage", buttonMessage);
    f.component("imagePoint1", imagePoint1);
    f.component("imagePoint2", imagePoint2);
    f.sprite("spriteVidaPerduda", spriteVidaPerduda);
    f.color("wrongColor", wrongColor);
    f.integer("priceAjuda", priceAjuda);

    f.action("buttonClickVoltamot", [this] { buttonClickVoltamot(); });
    f.action("buttonClickHelp", [this] { buttonClickHelp(); });
}

void CanvasGameDuelo::awake() {
    AnswerScreen::awake();
    if (textSolucio) textSolucio->setActive(false);
}

void CanvasGameDuelo::start() {
    context().audio().setPaused(false);
    Util::screenOn(*this);

    puntuation = 0;
    updatePoints();
    vides = 2;
    updateVides();

    const int lletra = TemesPref::getLletra();
    QuerysBDD::newDuel();
    pregunta_ = DueloLletres::getPregunta(lletra);
    if (pregunta_) mostraPregunta();
    else sensePreguntes();

    // Comes after the first clue is asked for: its delayed step reads sensePreguntes_ and would
    // otherwise have to guess whether there is anything to answer.
    loadParameters();
    setText(imageTema, DueloLletres::getTextLletra(lletra));
    focusInput();
}

void CanvasGameDuelo::loadParameters() {
    setSoundImage();
    setInteractable(buttonAnswer, false);
    isGameOver = false;
    startSequence("buttonsInterectable").wait(kTempsResposta).then([this] {
        // Tested when the wait ends, not when it begins, so a screen left without clues or already
        // over keeps the button off.
        if (!sensePreguntes_ && !isGameOver) setInteractable(buttonAnswer, true);
    });
}

// --- questions ---------------------------------------------------------------------------------

void CanvasGameDuelo::mostraPregunta() {
    setText(textQuestion, pregunta_->getDescripcio());
    const std::string encap = Idioma::getText(pregunta_->isComenca() ? "empieza" : "contiene");
    setText(textEmpiezaPor, encap + " " + Idioma::quoted(pregunta_->getLletra()));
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

// Speaks what the two labels hold at this moment, so mostraPregunta has to fill them first; a
// label the design leaves out is read as empty text.
void CanvasGameDuelo::readQuestion() {
    if (!pregunta_) return;
    const std::string encap = textEmpiezaPor ? textEmpiezaPor->text() : std::string();
    const std::string pista = textQuestion ? textQuestion->text() : std::string();
    TextToSpeechQuira::read(encap + ". " + pista);
}

void CanvasGameDuelo::buttonClickVoltamot() {
    if (sensePreguntes_) return;
    auto seguent = DueloLletres::getPregunta(TemesPref::getLletra());
    // The new clue is held apart until it is known to exist. Without one, pregunta_ keeps the old
    // clue and sensePreguntes_ is what blocks further answers.
    if (!seguent) {
        sensePreguntes();
        return;
    }
    pregunta_ = std::move(seguent);
    mostraPregunta();
    validate_ = false;
    if (textUser) textUser->nextAnswer();
    setAjuda("");
    if (textSolucio) textSolucio->setActive(false);
    focusInput();
}

// --- answers -----------------------------------------------------------------------------------

void CanvasGameDuelo::buttonClickAnswer() {
    // validate_ stays set through the wait for the next clue, so a second press in that time
    // neither scores again nor costs another life.
    if (validate_ || sensePreguntes_ || isGameOver || !pregunta_) return;
    validate_ = true;
    const std::string typed = textUsuari();
    if (pregunta_->esCorrect(typed)) {
        ++puntuation;
        updatePoints();
        playClip(success);
        if (textUser) {
            textUser->setText(pregunta_->getParaulaUnica(typed));
            // What is typed while the word shows belongs to the next clue.
            textUser->holdTyping();
        }
        changeColorTextUser(true);
        parpadeix(textScore ? &textScore->gameObject() : nullptr, 3, 0.2);
    } else {
        const std::string solucio = pregunta_->getParaulaUnica(typed);
        // Showing the solution through setAjuda also stores it as the mask; having no '_', it
        // makes buttonClickHelp return before any coins are taken.
        setAjuda(solucio);
        if (textSolucio) textSolucio->setActive(true);
        --vides;
        updateVides();
        playClip(error);
        startShake();
        changeColorTextUser(false, solucio);
    }

    // vides stays at 1 for the rest of the game, so isParpadeix_ limits the blink to the first
    // loss. The miss that takes vides from 2 to 1 comes here; a right answer later, still at 1,
    // goes to the last branch and just moves on.
    if (vides == 1 && isParpadeix_) {
        isParpadeix_ = false;
        parpadeixVida(imagePoint1, 2, 0.2);
        startSequence("voltamot").wait(kTempsResposta).then([this] { buttonClickVoltamot(); });
    } else if (vides <= 0) {
        // No next clue is scheduled on this branch. isGameOver has to be set before finishGame,
        // which returns at once without it.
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
    SelfVoicing::noClue();
    setInteractable(buttonAnswer, false);
    setInteractable(buttonHelp, false);
    // The scene changes only after kTempsFinal, which leaves the solution of the last miss on
    // screen for a while.
    startSequence("finishGame").wait(kTempsFinal).then([] {
        SceneManagerQuira::offerAdvertisement();
        SceneManagerQuira::openSceneStatic("DueloFinishScene");
    });
}

// --- feedback ----------------------------------------------------------------------------------

void CanvasGameDuelo::updatePoints() {
    setText(textScore, std::to_string(puntuation));
    if (loadingBar) {
        // The lower limit of 1 keeps the division valid for a threshold of 0. With a threshold of
        // 10, 4 points would fill 0.4 of the bar and 12 points would stop at 1.
        const float llindar = static_cast<float>(std::max(1, GamePrefs::DUELO_VALOR_OBRIR_NOU_NIVELL));
        loadingBar->setFillAmount(std::min(1.0f, static_cast<float>(puntuation) / llindar));
    }
}

void CanvasGameDuelo::updateVides() { setText(textVides, std::to_string(std::max(0, vides))); }

// A lost life blinks, then stays marked both by its picture and by its colour.
void CanvasGameDuelo::parpadeixVida(Image* vida, int voltes, double temps) {
    if (!vida) return;
    parpadeix(&vida->gameObject(), voltes, temps);
    // The wait counts two steps of temps for each blink: 2 blinks of 0.2 take 0.8 seconds, and
    // only then are the picture and colour changed.
    startSequence("vida").wait(2 * voltes * temps).then([this, vida] {
        if (!spriteVidaPerduda.empty()) vida->setSprite(spriteVidaPerduda);
        vida->setColor(wrongColor);
    });
}

// --- help --------------------------------------------------------------------------------------

void CanvasGameDuelo::setAjuda(const std::string& mascara) {
    // Stored before the label is checked, so help keeps its progress even in a design without
    // textAjuda.
    mascara_ = mascara;
    if (!textAjuda) return;
    const bool isMascara = mascara.find('_') != std::string::npos;
    // A long word's spaced mask would not fit the line at the usual size.
    const size_t shown = utf8::length(mascara) * (isMascara ? 2 : 1);
    // A mask counts double for its spacing: 13 letters still hidden in part count as 26 and get
    // size 32, while the same word in full counts 13 and keeps 42.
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
    // A mask without '_' is already the whole word, so there is nothing left to sell. An empty one
    // means no help was given yet and goes on.
    if (!mascara.empty() && mascara.find(U'_') == std::u32string::npos) return;
    // The Duelo's own letter, when the word begins with it, is seen already and costs nothing.
    if (!revealOneLetter(mascara, paraula, pregunta_->isComenca())) return;

    // Coins are taken only once revealOneLetter has succeeded, so a request that reveals nothing
    // is free.
    CoinsHelper::downCoins(priceAjuda);
    setText(textCoinsAjuda, std::to_string(priceAjuda));
    setAjuda(utf8::encode(mascara));
    parpadeix(textAjuda ? &textAjuda->gameObject() : nullptr, 2, 0.2);

    // Revealing the last letter answers the clue. Both words are compared in the same cleaned
    // form, and the field is filled first because buttonClickAnswer judges the text typed there;
    // it also gives the focus back, hence the early return.
    if (Voltamot::clearTextStatic(utf8::encode(mascara)) == Voltamot::clearTextStatic(utf8::encode(paraula))) {
        if (textUser) textUser->setText(utf8::encode(paraula));
        buttonClickAnswer();
        return;
    }
    focusInput();
}

}  // namespace letrario
