/*
 * Runs one game on a letter wheel: start draws a question per letter, places the tiles in a
 * circle, restores saved progress and asks the first clue. Answers go through buttonClickAnswer,
 * and once a letter is settled or passed quodlet moves to the next open tile, saves and ends the
 * game when none is left. lletraActual indexes lettersRosco, while saved progress and bought helps
 * use posAlfabet, which stays the same when a letter has no tile. Delays run as named sequences,
 * and validating blocks a second answer during one. finishGame copies the outcome into static
 * members before the results scene opens, since the tiles are destroyed with this screen.
 */
#include "modes/rosco/CanvasGame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>

#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "content/QuerysBDD.h"
#include "content/VariablesTemes.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/KeyboardFocus.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "modes/common/AnswerScreen.h"
#include "modes/common/Timer.h"
#include "modes/rosco/LletraRosco.h"
#include "progress/GamePref.h"
#include "settings/TemesPref.h"
#include "shell/BackButton.h"
#include "shell/ColorUtil.h"
#include "shell/MotionHelpers.h"
#include "engine/Screen.h"
#include "shell/PauseCover.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"
#include "settings/GameSettings.h"
#include "progress/GameStats.h"

namespace letrario {
namespace {

// Every text of a drawn question decrypts, or the question is not playable.
bool readable(const Voltamot& v, const std::string& lletra) {
    // A false result makes createLettersButtons leave the letter out, just as when no question was
    // drawn, so the wheel gets smaller and the game goes on.
    std::string why;
    if (v.isReadable(why)) return true;
    Logs::device("Rosco: the question of letter " + lletra + " cannot be read (" + why + ")");
    return false;
}

}  // namespace

// The pointers may stay null when the screen has no such element, so the methods here test them
// before use. New code that uses one of them needs the same test.
void CanvasGame::declare(Fields& f) {
    f.component("audioSource", audioSource);
    f.sound("success", success);
    f.sound("error", error);
    f.sound("soundPass", soundPass);
    f.sound("soundHelp", soundHelp);
    f.component("textScore", textScore);
    f.component("textQuestion", textQuestion);
    f.component("textEmpiezaPor", textEmpiezaPor);
    f.component("textAjuda", textAjuda);
    f.component("textCoinsAjuda", textCoinsAjuda);
    f.component("textLletraActual", textLletraActual);
    f.component("textUser", textUser);
    f.component("imageInputTextUser", imageInputTextUser);
    f.component("buttonAnswer", buttonAnswer);
    f.component("buttonVoltamot", buttonVoltamot);
    f.component("imageSO", imageSO);
    f.sprite("spriteSo", spriteSo);
    f.sprite("spriteNoSo", spriteNoSo);
    f.templateName("lletraPref", lletraPref);
    f.object("panelRosco", panelRosco);
    f.number("radiRosco", radiRosco);
    f.component("loadingBar", loadingBar);
    f.object("timeBar", timeBar);
    f.component("timer", timer);
    f.component("imageTema", imageTema);
    f.component("camera", camera);
    f.component("aspectUtility", aspectUtility);
    f.color("colorBase", colorBase);
    f.color("colorBaseTransparent", colorBaseTransparent);
    f.objects("amagarComplet", amagarComplet);
    f.objects("mostrarTemps", mostrarTemps);
    f.number("shakeAmplitude", shakeAmplitude);

    f.action("buttonClickAnswer", [this] { buttonClickAnswer(); });
    f.action("buttonClickVoltamot", [this] { buttonClickVoltamot(); });
    f.actionInt("buttonClickLletra", [this](int n) { buttonClickLletra(n); });
    f.actionText("buttonAddLetter", [this](const std::string& l) { buttonAddLetter(l); });
    f.action("buttonEreseLetter", [this] { buttonEreseLetter(); });
    f.action("buttonEreseAll", [this] { buttonEreseAll(); });
    f.action("buttonClickHelp", [this] { buttonClickHelp(); });
    f.action("buttonClickChangeSound", [this] { buttonClickChangeSound(); });
    f.action("readQuestion", [this] { readQuestion(); });
    f.action("sendQuestion", [this] { sendQuestion(); });
}

// ------------------------------------------------------------------------------ start

void CanvasGame::start() {
    // The order matters: tiles must exist before restoreRosco can mark them, restoreHelps skips
    // the tiles restoreRosco marked right, and mostrarPregunta asks the letter that restoreRosco
    // made current. The static results are reset here because they outlive the screen and would
    // otherwise carry over from the game before.
    SelfVoicing::noClue();  // nothing said in an earlier game is repeated with this one's clues
    GameStats::newGame();
    context().audio().setPaused(false);
    Util::screenOn(*this);
    lletraActual = 0;
    nCorrectes = 0;
    isGameOver = false;
    isTimeFinish = false;
    isRoscoComplet = false;
    validating = false;
    respostes.clear();
    if (textUser) {
        textUser->onSubmit().addListener([this](const std::string&) { buttonClickAnswer(); });
        // The rest position is taken before any shake has moved the field; update swings around it
        // and shake puts the field back on it.
        inputRestX_ = textUser->rect().anchoredPosition.x;
        inputRestKnown_ = true;
    }
    if (textCoinsAjuda) textCoinsAjuda->setText(std::to_string(priceAjuda));
    // The random theme has no rosco choice to go back to.
    if (TemesPref::getTema() == 0) {
        if (auto* back = gameObject().getComponent<BackButton>()) back->scene = "RoscoSelectTema";
    }

    createLettersButtons();
    // An empty wheel leaves before started_ is set, so canType stays false and update does nothing
    // past its shake step.
    if (lettersRosco.empty()) {
        noQuestions();
        return;
    }
    restoreRosco();
    restoreHelps();
    mostrarPregunta();
    clearInput();
    loadParameters();
    // Themes count from 1 and pictures from 0, so theme 3 asks for picture 2; the random theme, 0,
    // asks for -1.
    if (imageTema) imageTema->setSprite(VariablesTemes::getImageTema(TemesPref::getTema() - 1));
    if (GamePref::isTimeRosco()) applyTimeColours();
    // Set last, so update and canType treat the game as running only once the wheel, clue and
    // timer are ready.
    started_ = true;
}

// Destroys the tile objects and then empties the list, so that no pointer to a destroyed tile
// remains for getLletra to hand out.
void CanvasGame::destroyLettersButtons() {
    for (LletraRosco* tile : lettersRosco) world().destroy(&tile->gameObject());
    lettersRosco.clear();
}

void CanvasGame::createLettersButtons() {
    destroyLettersButtons();
    if (!panelRosco) {
        Logs::error("Rosco: the screen has no wheel panel");
        return;
    }
    // Two alphabets are in play: lletres is the wheel's own, whose index becomes posAlfabet, and
    // alfabet is the one in which the question's letter number is counted.
    const std::vector<std::string> lletres = GameControlPrefs::getLletresRosco();
    const auto& alfabet = GameControlPrefs::getLletres();
    struct Drawn {
        Voltamot pregunta;
        std::string lletra;
        int posAlfabet;
    };
    std::vector<Drawn> drawn;
    {
        QuerysBDD::Batch oneRead;  // the 25 draws read the file in one go
        for (size_t k = 0; k < lletres.size(); ++k) {
            const std::string& lletra = lletres[k];
            // The database numbers its letters in its own alphabet: draw by the letter's text.
            int numContingut = GameControlPrefs::getNumLletraContingut(lletra);
            std::optional<Voltamot> q = QuerysBDD::GetQuestionRosco(numContingut);
            if (!q) {
                Logs::device("Rosco: no question for letter " + lletra + " (theme " + std::to_string(TemesPref::getTema()) +
                           ", rosco " + std::to_string(TemesPref::getRosco()) + "); the letter is left out of the wheel");
                continue;
            }
            if (!readable(*q, lletra)) continue;
            // From here on the question speaks of the letter as the wheel shows it.
            auto shown = std::find(alfabet.begin(), alfabet.end(), lletra);
            // The number is a position in alfabet counted from 1, so the first letter there gives
            // 1. It replaces the content database's number, which was needed only for the draw.
            q->lletra = static_cast<int>(shown - alfabet.begin()) + 1;
            // k counts skipped letters too. If the letter at position 3 has no question, the tile
            // at index 3 carries posAlfabet 4, and saved progress still finds the right letter.
            drawn.push_back({std::move(*q), lletra, static_cast<int>(k)});
        }
    }

    // The circle is divided by the letters actually drawn, so a missing letter leaves no gap
    // between tiles.
    const int n = static_cast<int>(drawn.size());
    constexpr float r = static_cast<float>((GameControlPrefs::pantalla_witdh - GameControlPrefs::mida_cup) / 2);
    // getX and getY give positions measured from a corner, with the centre at r. Subtracting r
    // centres them and scale stretches them to the panel: with radiRosco 250, a coordinate of 2r
    // becomes (2r - r) * 250 / r = 250, and one of r becomes 0.
    const float scale = radiRosco / r;
    for (int i = 0; i < n; ++i) {
        GameObject* tile = world().instantiate(lletraPref, panelRosco);
        LletraRosco* lletra = tile ? tile->getComponent<LletraRosco>() : nullptr;
        if (!lletra) {
            Logs::error("Rosco: the letter tile template '" + lletraPref + "' has no LletraRosco");
            if (tile) world().destroy(tile);
            lettersRosco.clear();
            return;
        }
        tile->setName("Lletra" + std::to_string(i));
        RectTransform& rt = tile->rect();
        rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.anchoredPosition = {(GameControlPrefs::getY(i, n) - r) * scale, (GameControlPrefs::getX(i, n) - r) * scale};
        tile->setActive(true);
        lletra->setLletra(drawn[static_cast<size_t>(i)].lletra);
        lletra->setPropietats(drawn[static_cast<size_t>(i)].pregunta, i, this);
        lletra->posAlfabet = drawn[static_cast<size_t>(i)].posAlfabet;
        lettersRosco.push_back(lletra);
    }
}

// One test serves both restoreHelps and saveRosco, so masks are never stored for a wheel that
// would not load them again. In the other wheels a bought help lives in helpMasks_ for the current
// game only.
bool CanvasGame::keepsHelps() const { return TemesPref::getRosco() != 0 && !GamePref::isTimeRosco(); }

// The helps saved with the wheel, each kept only while it still fits its letter's word.
void CanvasGame::restoreHelps() {
    if (!keepsHelps()) return;
    for (const auto& [position, mask] : GameControlPrefs::getRoscoHelps()) {
        for (const LletraRosco* tile : lettersRosco) {
            if (tile->posAlfabet != position || tile->esCorrecte) continue;
            // Both strings are compared as decoded characters, so an accented letter counts as
            // one. For the word "casa" the mask "c_s_" fits; "c_t_" fails on its third character
            // and "c_s" on its length.
            const std::u32string word = utf8::decode(tile->pregunta.getParaulaUnica());
            const std::u32string saved = utf8::decode(mask);
            bool fits = saved.size() == word.size();
            for (size_t i = 0; fits && i < saved.size(); ++i) fits = saved[i] == U'_' || saved[i] == word[i];
            if (fits) helpMasks_[position] = mask;
            else Logs::device("saved Rosco help of letter " + std::to_string(position + 1) + " does not fit its word; left out");
        }
    }
}

void CanvasGame::restoreRosco() {
    const int rosco = TemesPref::getRosco();
    const std::string saved = GameControlPrefs::getRoscoSaved();
    // With no saved text, with rosco 0 or in the timed mode the wheel starts fresh, with
    // lletraActual at the 0 that start gave it.
    if (saved.empty() || rosco == 0 || GamePref::isTimeRosco()) return;
    const std::vector<GameControlPrefs::TileState> states = GameControlPrefs::savedStates(saved);
    for (LletraRosco* tile : lettersRosco) {
        if (tile->posAlfabet < 0 || tile->posAlfabet >= static_cast<int>(states.size())) continue;
        const GameControlPrefs::TileState& state = states[static_cast<size_t>(tile->posAlfabet)];
        // Right is tested before active, so a right tile never becomes the current one here. If no
        // open tile was saved as active, lletraActual stays 0 and the search below moves on from
        // there when tile 0 is closed.
        if (state.correct) {
            tile->setCorrecte();
        } else if (state.active) {
            tile->setSeleccionada();
            lletraActual = tile->numLletra;
        }
    }
    // Completion comes from the stored progress, not from counting the restored tiles. It must be
    // known before start calls mostrarPregunta, which then shows the completed text in place of a
    // clue.
    isRoscoComplet = GameControlPrefs::esRoscoEstrella(TemesPref::getTema(), rosco);
    if (isRoscoComplet) {
        for (GameObject* o : amagarComplet) {
            if (o) o->setActive(false);
        }
        if (textUser) textUser->gameObject().setActive(false);
        if (buttonAnswer) buttonAnswer->gameObject().setActive(false);
        if (buttonVoltamot) buttonVoltamot->gameObject().setActive(false);
        return;
    }
    // A wheel saved right after its current letter was answered resumes at the next open one.
    if (LletraRosco* current = getLletraActual(); current && !current->esSeleccionable()) {
        const int n = static_cast<int>(lettersRosco.size());
        // Looks at each tile once, wrapping round: from 0 with tiles 0 and 1 closed, it tries 1
        // and stops at 2. If nothing is open, lletraActual is left as it was.
        for (int i = 1; i <= n; ++i) {
            int pos = (lletraActual + i) % n;
            if (lettersRosco[static_cast<size_t>(pos)]->esSeleccionable()) {
                lletraActual = pos;
                break;
            }
        }
    }
}

void CanvasGame::loadParameters() {
    setSoundImage();
    setInterectable(false);
    isGameOver = false;
    updatePoints();
    const bool timed = GamePref::isTimeRosco();
    for (GameObject* o : mostrarTemps) {
        if (o) o->setActive(timed);
    }
    if (timed && timer) {
        timer->setEnabled(true);
        timer->startTime();
        if (timeBar) timeBar->setActive(true);
    } else if (timer) {
        timer->pause();
        if (timeBar) timeBar->setActive(false);
    }
    // The buttons stay off for the first second. buttonClickAnswer and buttonClickVoltamot test
    // them as well, so Enter and Tab have no effect during that time either. Stopping the named
    // sequence first keeps an earlier wait from switching them on too soon.
    stopSequences("buttonsInterectable");
    startSequence("buttonsInterectable").wait(1.0).then([this] { setInterectable(true); });
}

void CanvasGame::applyTimeColours() {
    if (camera) camera->backgroundColor = colorBase;
    if (aspectUtility) aspectUtility->setColorFons(colorBase);
    if (imageInputTextUser) imageInputTextUser->setColor(colorBaseTransparent);
}

void CanvasGame::noQuestions() {
    Logs::device("Rosco: no letter of this wheel has a question; nothing to play");
    if (textEmpiezaPor) textEmpiezaPor->setText("");
    if (textQuestion) textQuestion->setText(Idioma::getText("no_question"));
    if (textLletraActual) textLletraActual->setText("");
    for (GameObject* o : amagarComplet) {
        if (o) o->setActive(false);
    }
    setInterectable(false);
    // Marking the wheel complete closes the help, reading and typing paths, which all test this
    // flag.
    isRoscoComplet = true;
    SelfVoicing::noClue();
}

// ------------------------------------------------------------------------------ questions

LletraRosco* CanvasGame::getLletra(int num) const {
    // Null covers an empty wheel as well as a bad index, so callers test the result instead of the
    // list.
    if (num < 0 || num >= static_cast<int>(lettersRosco.size())) return nullptr;
    return lettersRosco[static_cast<size_t>(num)];
}

// The texts are filled before readQuestion is called, because it builds the spoken clue from what
// the text fields hold. A complete wheel returns earlier, so it neither speaks nor replaces the
// clue kept for a report.
void CanvasGame::mostrarPregunta(const std::string& spokenBefore) {
    LletraRosco* tile = getLletraActual();
    if (!tile) return;
    tile->setSeleccionada();
    if (textLletraActual) textLletraActual->setText(tile->getTextLletra());
    if (isRoscoComplet) {
        if (textEmpiezaPor) textEmpiezaPor->setText("");
        if (textQuestion) textQuestion->setText(Idioma::getText("rosco_completado"));
        return;
    }
    const std::string clue = tile->pregunta.getDescripcio();
    if (textQuestion) textQuestion->setText(clue);
    if (textEmpiezaPor) {
        textEmpiezaPor->setText(Idioma::getText(tile->pregunta.isComenca() ? "empieza" : "contiene") + " " +
                                Idioma::quoted(tile->pregunta.getLletra()));
    }
    // A report names the clue on screen and the one before it.
    DataBaseAccess::savePreguntaActual(clue);
    readQuestion(spokenBefore);
}

void CanvasGame::readQuestion(const std::string& spokenBefore) {
    // A wheel that has just ended goes to its results; its last clue is not read again.
    if (isRoscoComplet || isGameOver || !textQuestion) return;
    // The spoken clue is the letter line, a full stop and the question. Only the self-voicing
    // branch adds spokenBefore in front; it also passes the bare clue separately. The other reader
    // gets the clue alone.
    const std::string clue = (textEmpiezaPor ? textEmpiezaPor->text() : std::string()) + ". " + textQuestion->text();
    if (SelfVoicing::isOn()) SelfVoicing::sayClue(SelfVoicing::sentence({spokenBefore, clue}), clue);
    else TextToSpeechQuira::read(clue);
}

// ------------------------------------------------------------------------------ answering

bool CanvasGame::canType() const { return started_ && !isRoscoComplet && !isGameOver; }

// Played by ear: the verdict (with the word once it is right) and the right letters so far.
void CanvasGame::sayVerdict(bool right, const std::string& shownAnswer) {
    // Reads both the answer field and nCorrectes, so on a right answer the caller must first raise
    // the count and put the word in the field. The third right answer of a game is then announced
    // with a tally of 3.
    SelfVoicing::sayVerdict(SelfVoicing::sentence({right ? SelfVoicing::verdict(true, textUser ? textUser->text() : std::string())
                                                  : SelfVoicing::missed(shownAnswer),
                                            SelfVoicing::fill("voice_tally", {nCorrectes})}));
}

void CanvasGame::buttonClickAnswer() {
    // validating stays true until the flash in changeColorTextUser ends a second later, so
    // pressing Enter twice cannot count one word twice.
    if (validating || !canType()) return;
    if (buttonAnswer && !buttonAnswer->isInteractable()) return;
    LletraRosco* tile = getLletraActual();
    if (!tile || !textUser) return;
    const std::string typed = textUser->text();
    // An empty field is no answer: Enter pressed by accident costs nothing.
    if (Voltamot::clearTextStatic(typed).empty()) return;
    validating = true;
    if (tile->esCorrect(typed)) {
        nCorrectes += 1;
        updatePoints();
        playSound(success);
        // The typed text is replaced by the question's own word before sayVerdict reads the field.
        textUser->setText(tile->pregunta.getParaulaUnica(typed));
        sayVerdict(true);
        // What is typed while the word shows belongs to the next letter.
        textUser->holdTyping();
        // The word stays in view for a second before quodlet moves on and clears the field.
        startSequence("voltamot").wait(1.0).then([this] { quodlet(); });
        changeColorTextUser(true);
        parpadeix(textScore ? &textScore->gameObject() : nullptr, 3, 0.2);
    } else {
        playSound(error);
        // A timed wheel shows the word of a miss, so it is said with the verdict.
        const std::string shown = GamePref::isTimeRosco() ? tile->pregunta.getParaulaUnica() : std::string();
        sayVerdict(false, shown);
        shake();
        changeColorTextUser(false);
        // Only the timed wheel moves on after a miss. In the other modes the letter stays current,
        // nothing is taken from nCorrectes, and each further try is judged and counted in the
        // statistics again.
        if (GamePref::isTimeRosco()) {
            // The letter is closed for good: show its word while the miss flashes, to learn it.
            textUser->setText(shown);
            textUser->holdTyping();
            startSequence("voltamot").wait(1.0).then([this] { quodlet(); });
        } else {
            // The miss stays for another try: selected, so that typing replaces it.
            textUser->selectAll();
        }
    }
}

void CanvasGame::buttonClickVoltamot() {
    // A pass records no answer in the statistics and does not close the letter; quodlet comes back
    // to it after the other open ones.
    if (validating || !canType()) return;
    if (buttonVoltamot && !buttonVoltamot->isInteractable()) return;
    playSound(soundPass);
    // Played by ear the pass is said, since a sighted player sees the letter turn; it is the
    // player's latest move, so F1 no longer goes back to the verdict before it.
    SelfVoicing::noClue();
    quodlet(Idioma::getText("voice_passed"));
}

void CanvasGame::quodlet(const std::string& spokenBefore) {
    if (lettersRosco.empty()) return;
    if (LletraRosco* current = getLletraActual()) current->setDeseleccionada();
    const int n = static_cast<int>(lettersRosco.size());
    bool found = false;
    int pos = lletraActual;
    // Starts after the current tile and wraps, so with 5 tiles and lletraActual 3 the order is 4,
    // 0, 1, 2, 3. The current tile comes last: passing the only open letter asks it again. When
    // nothing is open, pos also ends on the current tile, which stays a valid index.
    for (int i = 1; i <= n; ++i) {
        pos = (lletraActual + i) % n;
        if (lettersRosco[static_cast<size_t>(pos)]->esSeleccionable()) {
            found = true;
            break;
        }
    }
    lletraActual = pos;
    if (!found) {
        // Set before mostrarPregunta so that readQuestion keeps quiet, and needed by finishGame,
        // which returns at once without it. The save comes before finishGame, which saves only
        // when time ran out.
        isGameOver = true;
        SelfVoicing::noClue();
    }
    mostrarPregunta(spokenBefore);
    clearInput();
    saveRosco();
    if (!found) finishGame(false);
}

void CanvasGame::buttonClickLletra(int intLletra) {
    LletraRosco* chosen = getLletra(intLletra);
    if (!chosen || !chosen->esSeleccionable() || isGameOver) return;
    // The old tile is deselected while lletraActual still points at it. Closed tiles are refused
    // above, so a settled letter cannot be asked again by clicking it.
    if (LletraRosco* current = getLletraActual()) current->setDeseleccionada();
    lletraActual = intLletra;
    mostrarPregunta();
    clearInput();
    saveRosco();
}

// The field empties for the letter now asked, and the help bought for it, if any, shows again.
void CanvasGame::clearInput() {
    if (textUser) textUser->nextAnswer();
    // mascaraAjuda_ holds one character per letter of the word; the spaced form is for display
    // only and must not be stored or compared.
    mascaraAjuda_.clear();
    if (LletraRosco* tile = getLletraActual(); tile && tile->esSeleccionable()) {
        if (auto it = helpMasks_.find(tile->posAlfabet); it != helpMasks_.end()) mascaraAjuda_ = it->second;
    }
    if (textAjuda) textAjuda->setText(mascaraAjuda_.empty() ? std::string() : AnswerScreen::spaced(mascaraAjuda_));
}

std::vector<GameControlPrefs::TileState> CanvasGame::estatsRosco() const {
    // Has a slot for each letter of the wheel's alphabet, so letters without a tile keep the
    // default state and the positions match those restoreRosco reads.
    std::vector<GameControlPrefs::TileState> states(static_cast<size_t>(GameControlPrefs::getNumLletresRosco()));
    for (const LletraRosco* tile : lettersRosco) {
        if (tile->posAlfabet < 0 || tile->posAlfabet >= static_cast<int>(states.size())) continue;
        states[static_cast<size_t>(tile->posAlfabet)] = {tile->esCorrecte, tile->numLletra == lletraActual};
    }
    return states;
}

void CanvasGame::saveRosco() {
    if (lettersRosco.empty()) return;
    GameControlPrefs::saveRosco(estatsRosco());
    // Only a numbered untimed wheel comes back with the same questions after a restart.
    if (keepsHelps()) {
        // Once a letter is right its mask is of no more use, so it is dropped before the rest are
        // stored.
        for (const LletraRosco* tile : lettersRosco) {
            if (tile->esCorrecte) helpMasks_.erase(tile->posAlfabet);
        }
        GameControlPrefs::saveRoscoHelps(helpMasks_);
    }
}

int CanvasGame::getPunts() const {
    // Counts tiles restored as right too, unlike nCorrectes, which starts at 0 with each visit to
    // the screen.
    return static_cast<int>(std::count_if(lettersRosco.begin(), lettersRosco.end(),
                                          [](const LletraRosco* t) { return t->esCorrecte; }));
}

void CanvasGame::updatePoints() {
    const int punts = getPunts();
    if (textScore) textScore->setText(std::to_string(punts));
    // The bar is measured against the tiles present, so 10 right of 20 gives 0.5 even if the
    // alphabet has more letters. The empty test avoids dividing by zero.
    if (loadingBar && !lettersRosco.empty()) {
        loadingBar->setFillAmount(static_cast<float>(punts) / static_cast<float>(lettersRosco.size()));
    }
}

// ------------------------------------------------------------------------------ keyboard

void CanvasGame::buttonAddLetter(const std::string& letter) {
    if (!textUser || !canType()) return;
    const std::string& current = textUser->text();
    // Refuses a space at the start or after another space, so the on-screen keyboard cannot add
    // blank runs to an answer.
    if (letter == " " && (current.empty() || current.back() == ' ')) return;
    textUser->insert(utf8::toLower(letter));
}

void CanvasGame::buttonEreseLetter() {
    if (!textUser) return;
    // Works on decoded characters, because removing one byte would split a letter such as "ñ",
    // which takes two in UTF-8.
    std::u32string text = utf8::decode(textUser->text());
    if (text.empty()) return;
    text.pop_back();
    textUser->setText(utf8::encode(text));
}

void CanvasGame::buttonEreseAll() {
    if (textUser) textUser->setText("");
}

// ------------------------------------------------------------------------------ help

void CanvasGame::buttonClickHelp() {
    if (isRoscoComplet || isGameOver) return;
    LletraRosco* tile = getLletraActual();
    if (!tile) return;
    if (!CoinsHelper::haveCoins(priceAjuda)) {
        Util::showToast(*this, Idioma::getText("no_coins"), 1.5);
        return;
    }
    const std::u32string w = utf8::decode(tile->pregunta.getParaulaUnica());
    std::u32string next = utf8::decode(mascaraAjuda_);
    // What the player already sees (the first letter of a word that begins with it) costs nothing.
    if (!AnswerScreen::revealOneLetter(next, w, tile->pregunta.isComenca())) return;
    CoinsHelper::downCoins(priceAjuda);
    if (textCoinsAjuda) textCoinsAjuda->setText(std::to_string(priceAjuda));
    // The random theme has no rosco choice to go back to.
    if (TemesPref::getTema() == 0) {
        if (auto* back = gameObject().getComponent<BackButton>()) back->scene = "RoscoSelectTema";
    }
    mascaraAjuda_ = utf8::encode(next);
    // The mask is filed under its letter and saved straight away, so on a wheel that keeps its
    // helps a paid letter survives leaving before the answer.
    helpMasks_[tile->posAlfabet] = mascaraAjuda_;
    saveRosco();
    if (textAjuda) textAjuda->setText(AnswerScreen::spaced(mascaraAjuda_));
    playSound(soundHelp);
    parpadeix(textAjuda ? &textAjuda->gameObject() : nullptr, 2, 0.2);
    const std::string paraula = utf8::encode(w);
    // When the help has uncovered the whole word, it is entered and judged like a typed answer, so
    // the points, statistics and move to the next letter follow the usual path.
    if (Voltamot::clearTextStatic(mascaraAjuda_) == Voltamot::clearTextStatic(paraula)) {
        if (textUser) textUser->setText(paraula);
        buttonClickAnswer();
    }
}

// ------------------------------------------------------------------------------ sound and report

void CanvasGame::buttonClickChangeSound() {
    const bool said = TextToSpeechQuira::switchSound();
    setSoundImage();
    if (!said) readQuestion();
}

void CanvasGame::setSoundImage() {
    if (!imageSO) return;
    const std::string& sprite = TextToSpeechQuira::isSound() ? spriteSo : spriteNoSo;
    if (!sprite.empty()) imageSO->setSprite(sprite);
}

void CanvasGame::playSound(const std::string& clip) {
    // Speech is stopped even when effects are off or the clip is empty, so an action still cuts
    // off a clue being read.
    TextToSpeechQuira::stop();
    if (GameSettings::soundEffects() && audioSource && !clip.empty()) audioSource->playOneShot(clip);
}

void CanvasGame::sendQuestion() {
    Util::reportQuestion(DataBaseAccess::getPreguntaActual(), DataBaseAccess::getPreguntaActual2());
}

// ------------------------------------------------------------------------------ effects

void CanvasGame::changeColorTextUser(bool correct) {
    // Counted before the image test, so statistics do not depend on the screen having that image.
    // The branch without it must still clear validating after a second, or no further answer would
    // be accepted.
    GameStats::answer(correct);
    if (!imageInputTextUser) {
        startSequence("flash").wait(1.0).then([this] { validating = false; });
        return;
    }
    stopSequences("flash");
    // This is the resting colour and not that of an earlier flash, because validating holds back
    // the next answer until the colour has been put back.
    const Color remembered = imageInputTextUser->color();
    imageInputTextUser->setColor(ColorUtil::hexToColor(correct ? LletraRosco::COLOR_CORRECTE : LletraRosco::COLOR_INCORRECTE));
    startSequence("flash").wait(1.0).then([this, remembered] {
        if (imageInputTextUser) imageInputTextUser->setColor(remembered);
        validating = false;
    });
}

void CanvasGame::shake() {
    // Only raises the flag; update does the moving. After a second the field is set back to its
    // rest position, since the swing may stop anywhere. Stopping the earlier wait gives a new miss
    // its full second.
    shakeInput = true;
    stopSequences("shakeFalse");
    startSequence("shakeFalse").wait(1.0).then([this] {
        shakeInput = false;
        if (textUser && inputRestKnown_) textUser->rect().anchoredPosition.x = inputRestX_;
    });
}

void CanvasGame::parpadeix(GameObject* object, int times, double period) {
    if (!object) return;
    // Held weakly because the object may be destroyed before the steps run out.
    Weak<GameObject> target(object);
    Sequence& s = startSequence("parpadeix");
    // Each blink is a hide and a show: 3 times at 0.2 make 6 steps over 1.2 seconds. Even steps
    // hide and odd ones show, so the object ends visible.
    for (int i = 0; i < 2 * times; ++i) {
        const bool show = i % 2 == 1;
        s.wait(period).then([target, show] {
            if (GameObject* o = target.get()) o->setActive(show);
        });
    }
}

void CanvasGame::setInterectable(bool on) {
    if (buttonAnswer) buttonAnswer->setInteractable(on);
    if (buttonVoltamot) buttonVoltamot->setInteractable(on);
}

// ------------------------------------------------------------------------------ every frame

void CanvasGame::update() {
    if (shakeInput && textUser && inputRestKnown_ && !GameSettings::reducedMotion()) {
        const double t = context().time().time();
        // The sine runs at 40 radians a second, a little over 6 swings, and with shakeAmplitude 3
        // the field stays within 3 units of its rest position. With reduced motion it does not
        // move at all.
        textUser->rect().anchoredPosition.x = inputRestX_ + shakeAmplitude * static_cast<float>(std::sin(40.0 * t));
    }
    if (!started_) return;
    // The clock stands still while the player cannot see the window: so does the clue, covered.
    const bool cover = GamePref::isTimeRosco() && !isGameOver && !context().screen().inForeground();
    // Acts only when the state changes, so the cover is not shown or removed again on every frame.
    if (cover != pauseCovered_) {
        pauseCovered_ = cover;
        PauseCover::show(world(), cover);
    }
    if (GamePref::isTimeRosco() && timer && timer->isTimeFinish && !isGameOver) {
        // finishGame needs the flag set, and it also keeps this branch from running again on the
        // following frames.
        isGameOver = true;
        finishGame(true);
    }
    if (!canType()) return;
    if (context().input().keyDown(Key::Tab)) buttonClickVoltamot();
    // On a desktop the answer field keeps the keyboard whenever an answer can be typed, unless
    // the keyboard's ring was walked off it to another control; typing brings it back.
    if (textUser && textUser->isActiveAndEnabled() && !textUser->isFocused()) {
        const std::string& typed = context().input().typedText();
        // The characters are inserted before the field is activated, so the key that brings the
        // player back to it is not lost.
        if (!typed.empty()) textUser->insert(typed);
        if (!typed.empty() || !world().events().keyboard().ringShown()) textUser->activate();
    }
}

// ------------------------------------------------------------------------------ the end

void CanvasGame::finishGame(bool timeUp) {
    // Both endings set isGameOver first. A wheel that was already complete on arrival has nothing
    // to finish and never leads to the results from here.
    if (!isGameOver || isRoscoComplet) return;
    SelfVoicing::noClue();
    setInterectable(false);
    isTimeFinish = timeUp;
    if (timer) timer->pause();
    // Running out of time does not pass through quodlet, so the wheel is saved here; the other
    // ending has just been saved there.
    if (timeUp) saveRosco();
    respostes.clear();
    for (const LletraRosco* tile : lettersRosco) {
        respostes.push_back({tile->getTextLletra(), tile->pregunta.getParaulaUnica(), tile->esCorrecte, tile->esIncorrecte});
    }
    if (textUser) textUser->deactivate();
    // Leaves the last verdict in view for a second and a half. The step captures nothing from this
    // screen, and the results travel in the static members filled above.
    startSequence("finish").wait(1.5).then([] {
        SceneManagerQuira::offerAdvertisement();
        SceneManagerQuira::openSceneStatic(ROSCO_FINISH_SCENE);
    });
}

void CanvasGame::onDisable() {
    Util::screenOff(*this);
    destroyLettersButtons();
    // With the tiles gone, update and canType must stop working on the wheel, and this flag is
    // what they test.
    started_ = false;
}

}  // namespace letrario
