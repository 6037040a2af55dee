/*
 * Runs one ladder, from dealing its first row to opening the results. The index actualParaula ties
 * everything together: it picks the row in play, its word, and the solved row above that lends its
 * letters. A solved rung goes through increaseParaula(), which moves the index on, and
 * setParaulaToParaulaSlot2(), which deals the row it now names; a deal that fails ends in
 * senseParaula(). Typed letters, Backspace and tapped tiles are turned into tile moves, and these
 * paths refuse to act on a row that is undealt or solved, or once the game is over.
 */
#include "modes/escalera/CanvasGameEscalera.h"

#include <algorithm>
#include <random>
#include <utility>

#include "coins/CoinsHelper.h"
#include "content/DataBaseAccess.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/EventSystem.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "modes/common/Widgets.h"
#include "modes/escalera/Draggable.h"
#include "modes/escalera/DropZone.h"
#include "modes/escalera/ParaulaSlot.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"
#include "settings/GameSettings.h"

namespace letrario {

using widgets::setText;

namespace {

std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// The mask as the player reads it, its places spaced so that "_ _ L _" stay apart.
std::string spaced(const std::u32string& mascara) {
    std::string out;
    for (char32_t c : mascara) {
        if (!out.empty()) out += ' ';
        out += utf8::encode(c);
    }
    return out;
}

// A typed character as a tile shows it: upper case, without an accent ("á" is "A", "ñ" "Ñ").
std::string tileLetter(char32_t typed) {
    const std::u32string clean = Voltamot::clearTextStatic32(std::u32string(1, typed));
    // A character that cleans to nothing gives "", which typeLetter() rejects.
    return clean.empty() ? std::string() : utf8::encode(utf8::toUpper(clean[0]));
}

// A character counts as a letter when its two cases differ, which leaves out digits, punctuation
// and spaces.
bool isLetter(char32_t c) { return utf8::toLower(c) != utf8::toUpper(c); }

}  // namespace

void CanvasGameEscalera::declare(Fields& f) {
    f.components("paraulesSlot", paraulesSlot);
    f.integer("priceAjuda", priceAjuda);
    f.component("textScore", textScore);
    f.component("loadingBar", loadingBar);
    f.component("textQuestion", textQuestion);
    f.component("textConsigna", textConsigna);
    f.component("textAjuda", textAjuda);
    f.component("textCoinsAjuda", textCoinsAjuda);
    f.component("textNivell", textNivell);
    f.component("buttonMessage", buttonMessage);
    f.component("buttonHelp", buttonHelp);
    f.component("imageSO", imageSO);
    f.sprite("spriteSo", spriteSo);
    f.sprite("spriteNoSo", spriteNoSo);
    f.sound("success", success);

    f.action("buttonClickHelp", [this] { buttonClickHelp(); });
    f.action("buttonClickChangeSound", [this] { buttonClickChangeSound(); });
    f.action("readQuestion", [this] { readQuestion(); });
    f.action("sendQuestion", [this] { sendQuestion(); });
}

// Shown: no row takes a tile until it is dealt.
void CanvasGameEscalera::awake() {
    // Empty entries are dropped here because the loops and currentRow() use the rows without
    // testing for them again.
    paraulesSlot.erase(std::remove(paraulesSlot.begin(), paraulesSlot.end(), nullptr), paraulesSlot.end());
    for (ParaulaSlot* row : paraulesSlot) {
        if (!row->canvasGameEscalera) row->canvasGameEscalera = this;
        row->dissableSlots();
    }
}

void CanvasGameEscalera::start() {
    audio_ = gameObject().getComponent<AudioSource>();
    context().audio().setPaused(false);
    Util::screenOn(*this);

    const int tema = TemesPref::getTema();
    // Score and words are static and still hold the previous ladder, so they are cleared before
    // anything is shown.
    puntuation = 0;
    paraulesResoltes.clear();
    updateScore();
    setSoundImage();
    isGameOver = false;
    actualParaula = 0;
    setText(textNivell, std::to_string(tema));
    // The number comes from saved preferences and may name no ladder; the check must precede the
    // tema - 1 lookup below.
    if (tema < 1 || tema > VariablesTemes::getTemesLenghtEscaleraStatic() || paraulesSlot.empty()) {
        Logs::warn("there is no ladder " + std::to_string(tema));
        senseParaula();
        return;
    }
    paraules = VariablesTemes::getNivellEscalera(tema - 1);
    setParaulaToParaulaSlot();
}

void CanvasGameEscalera::onDisable() {
    Util::screenOff(*this);
    TextToSpeechQuira::stop();
}

// Gives nullptr once the index has passed the last row: with six rows, that is index 6, after the
// sixth is solved. Callers have to test the result.
ParaulaSlot* CanvasGameEscalera::currentRow() const {
    if (actualParaula < 0 || actualParaula >= static_cast<int>(paraulesSlot.size())) return nullptr;
    return paraulesSlot[static_cast<size_t>(actualParaula)];
}

// Tests the index itself, not the one after it, so it answers for the next rung once
// increaseParaula() has moved on. With six rows and six words, index 5 gives true and 6 gives
// false. The shorter of the two lists sets the limit.
bool CanvasGameEscalera::hasNextRung() const {
    return actualParaula < static_cast<int>(std::min(paraulesSlot.size(), paraules.size()));
}

// --- rungs -------------------------------------------------------------------------------------

void CanvasGameEscalera::setParaulaToParaulaSlot() {
    ParaulaSlot* row = currentRow();
    // The first rung has no word before it, so "" takes that place; a missing row counts as a
    // failed deal.
    dealt(row && row->setParaula("", paraules[static_cast<size_t>(actualParaula)]));
}

void CanvasGameEscalera::setParaulaToParaulaSlot2() {
    ParaulaSlot* row = currentRow();
    // The index must be at least 1, because the previous word is read at k - 1. At index 2 the row
    // is dealt from words 1 and 2.
    if (!row || actualParaula < 1 || !hasNextRung()) {
        senseParaula();
        return;
    }
    const auto k = static_cast<size_t>(actualParaula);
    dealt(row->setParaula(paraules[k - 1], paraules[k]));
}

void CanvasGameEscalera::dealt(bool ok) {
    if (!ok) {
        senseParaula();
        return;
    }
    // The new row is typed from its first place, whatever place the last one had reached.
    cursor_ = 0;
    setText(textConsigna, Idioma::getText(actualParaula == 0 ? "ladder_hint_first" : "ladder_hint_next"));
    refreshCursor();
}

// A key of the ladder without a word (content still to come, or a gap): the screen says so,
// sells no help, and the back key leads out.
void CanvasGameEscalera::senseParaula() {
    // From here on the help button does nothing and readQuestion() reads no clue. The verdict on
    // the last solved rung is said now, as no clue will follow to carry it.
    senseParaula_ = true;
    sayVerdict();
    setText(textConsigna, "");
    setText(textQuestion, Idioma::getText("ladder_not_ready"));
    if (buttonHelp) buttonHelp->setInteractable(false);
    if (buttonMessage) buttonMessage->setInteractable(false);
}

void CanvasGameEscalera::increaseParaula() {
    // All of this must run before the index moves, while currentRow() still names the solved row:
    // its cursor is cleared, its word is kept for the results, and the verdict announces
    // puntuation + 1 because the score is raised further down.
    if (ParaulaSlot* row = currentRow()) {
        for (DropZone* z : row->zones()) z->setCursor(false);
        if (row->p) paraulesResoltes.push_back(row->p->getParaulaUnica());
        // Said with the next rung's clue, which would otherwise cut it off at once.
        verdict_ = SelfVoicing::sentence({SelfVoicing::verdict(true, row->p ? row->p->getParaulaUnica() : std::string()),
                                          SelfVoicing::score(puntuation + 1)});
    }
    ++actualParaula;
    ++puntuation;
    updateScore();
    // An empty mask makes the next rung's first help start from all places hidden.
    setAjuda(U"");
}

void CanvasGameEscalera::addCorrectAnswer(const Voltamot& p) {
    // The text is set first because readQuestion() takes what it reads from this widget.
    setText(textQuestion, p.getDescripcio());
    readQuestion();
}

void CanvasGameEscalera::readQuestion() {
    if (senseParaula_ || !textQuestion) {
        sayVerdict();
        return;
    }
    // Taking the verdict empties it, so asking for the question again repeats the clue without the
    // old verdict. With self-voicing off it is dropped and the clue alone is read.
    const std::string verdict = std::exchange(verdict_, {});
    if (SelfVoicing::isOn() && !verdict.empty()) SelfVoicing::say(SelfVoicing::sentence({verdict, textQuestion->text()}));
    else TextToSpeechQuira::read(textQuestion->text());
}

void CanvasGameEscalera::sayVerdict() {
    SelfVoicing::say(std::exchange(verdict_, {}));
}

void CanvasGameEscalera::correctSound() {
    if (!GameSettings::soundEffects() || !audio_ || success.empty()) return;
    audio_->clip = success;
    audio_->play();
}

void CanvasGameEscalera::finishGame() {
    // The caller has to set isGameOver first, otherwise the call does nothing.
    if (!isGameOver) return;
    sayVerdict();
    if (buttonHelp) buttonHelp->setInteractable(false);
    startSequence("finishGame").wait(kTempsFinal).then([] {
        SceneManagerQuira::offerAdvertisement();
        SceneManagerQuira::openSceneStatic("EscaleraFinishScene");
    });
}

void CanvasGameEscalera::updateScore() {
    setText(textScore, std::to_string(puntuation));
    if (loadingBar) {
        // The lower bound of 1 avoids a division by zero. With a threshold of 6, three solved
        // rungs fill half the bar, and a score past the threshold stays at a full one.
        const float llindar = static_cast<float>(std::max(1, GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL));
        loadingBar->setFillAmount(std::min(1.0f, static_cast<float>(puntuation) / llindar));
    }
}

// --- sound and report --------------------------------------------------------------------------

void CanvasGameEscalera::setSoundImage() {
    if (imageSO) imageSO->setSprite(TextToSpeechQuira::isSound() ? spriteSo : spriteNoSo);
}

void CanvasGameEscalera::buttonClickChangeSound() {
    const bool said = TextToSpeechQuira::switchSound();
    setSoundImage();
    if (!said) readQuestion();
}

void CanvasGameEscalera::sendQuestion() {
    Util::reportQuestion(DataBaseAccess::getPreguntaActual(), DataBaseAccess::getPreguntaActual2());
}

// --- help --------------------------------------------------------------------------------------

void CanvasGameEscalera::setAjuda(const std::u32string& mascara) {
    // The mask is kept without spaces, so that position i in it is letter i of the word; the
    // spaces go into the label alone.
    mascara_ = mascara;
    setText(textAjuda, spaced(mascara));
}

void CanvasGameEscalera::parpadeix(Text* text, int voltes, double temps) {
    if (!text) return;
    GameObject* o = &text->gameObject();
    stopSequences("parpadeix");
    // A blink that was stopped halfway may have left the text hidden, so it is shown before the
    // new one begins.
    o->setActive(true);
    Sequence& s = startSequence("parpadeix");
    for (int i = 0; i < 2 * voltes; ++i) {
        // Even steps hide and odd steps show, so the last step leaves the text visible. Two turns
        // of 0.2 hide at 0.2, show at 0.4, hide at 0.6 and show at 0.8.
        const bool mostra = i % 2 == 1;
        s.wait(temps).then([o, mostra] { o->setActive(mostra); });
    }
}

// One more letter of the rung's word, for coins. It is only a hint: the tiles must still be
// put in their places.
void CanvasGameEscalera::buttonClickHelp() {
    ParaulaSlot* row = currentRow();
    if (!row || !row->isDealt() || row->isSolved() || isGameOver || senseParaula_) return;
    if (!CoinsHelper::haveCoins(priceAjuda)) {
        Util::showToast(*this, Idioma::getText("no_coins"), 1.5);
        return;
    }
    // Decoded to one element per character, so that an accented letter takes one place in the mask
    // and not several bytes.
    const std::u32string paraula = utf8::decode(utf8::toUpper(row->p->getParaulaUnica()));
    std::u32string mascara = mascara_;
    // With every letter already shown there is nothing to sell, so this returns before coins are
    // taken.
    if (!mascara.empty() && mascara.find(U'_') == std::u32string::npos) return;

    CoinsHelper::downCoins(priceAjuda);
    setText(textCoinsAjuda, std::to_string(priceAjuda));
    // Covers the first help of a rung, when the mask is still empty.
    if (mascara.size() != paraula.size()) mascara.assign(paraula.size(), U'_');
    std::vector<size_t> amagades;
    for (size_t i = 0; i < mascara.size(); ++i) {
        if (mascara[i] == U'_') amagades.push_back(i);
    }
    if (amagades.empty()) return;
    // The distribution includes both ends, hence the - 1. A mask "__L_" leaves places 0, 1 and 3,
    // and the draw picks index 0 to 2 among them.
    const size_t p = amagades[std::uniform_int_distribution<size_t>(0, amagades.size() - 1)(rng())];
    mascara[p] = paraula[p];
    setAjuda(mascara);
    parpadeix(textAjuda, 2, 0.2);
}

// --- keyboard ----------------------------------------------------------------------------------

void CanvasGameEscalera::update() {
    if (Util::platform != Util::Platform::Desktop) return;
    if (world().events().dragging()) {
        // Starting a drag ends the run of typing, so letters left over from the solved word are no
        // longer expected.
        sobrants_.clear();
        return;
    }
    const Input& in = context().input();
    for (char32_t c : utf8::decode(in.typedText())) {
        if (isLetter(c)) typeLetter(c);
    }
    if (in.keyDown(Key::Backspace)) takeBack();
}

// The typed letter goes to the cursor's place: it may be there already; else it comes from the
// letters of the row still ahead of the cursor, or down from the solved row above.
void CanvasGameEscalera::typeLetter(char32_t letter) {
    ParaulaSlot* row = currentRow();
    if (!row || !row->isDealt() || row->isSolved() || isGameOver) return;
    keyboardUsed_ = true;
    const std::vector<DropZone*> zones = row->zones();
    const size_t n = row->paraulaNeta().size();
    const auto at = static_cast<size_t>(std::max(0, cursor_));
    const std::string wanted = tileLetter(letter);
    // Letters still owed to the solved word are swallowed one by one. If "AT" is left, typing A
    // and then T changes nothing on the new rung; typing S instead drops the rest and is played as
    // a normal letter.
    if (!sobrants_.empty()) {
        const bool sobrant = wanted == utf8::encode(utf8::toUpper(sobrants_.front()));
        sobrants_.erase(0, 1);
        if (sobrant) return;
        sobrants_.clear();
    }
    if (at >= n || wanted.empty()) return;

    ParaulaSlot* above = actualParaula > 0 ? paraulesSlot[static_cast<size_t>(actualParaula - 1)] : nullptr;
    auto freeAbove = [&]() -> Draggable* {
        if (!above) return nullptr;
        // A disabled tile has already given its letter to the rung below, so it is passed over.
        for (Draggable* t : above->tiles()) {
            if (t && t->isEnabled() && t->getLetter() == wanted) return t;
        }
        return nullptr;
    };
    // Reads the row afresh at every call, because a move changes which tile stands at a place.
    auto tileAt = [&](size_t i) { return row->tiles()[i]; };

    // The cheapest match is tried first: the letter already in place, then one from above into a
    // blank here, then one from further along the row, and last one from above by way of a later
    // blank.
    bool placed = tileAt(at) && tileAt(at)->getLetter() == wanted;
    if (!placed && tileAt(at) && tileAt(at)->isBlank()) {
        if (Draggable* t = freeAbove()) placed = t->moveTo(*zones[at]);
    }
    for (size_t j = at + 1; !placed && j < n; ++j) {
        if (tileAt(j) && tileAt(j)->getLetter() == wanted) placed = tileAt(j)->moveTo(*zones[at]);
    }
    if (!placed) {
        Draggable* t = freeAbove();
        // The cursor's place holds another letter here, so the tile from above lands in a later
        // blank first and is then moved to the cursor. The second move is skipped if the landing
        // already solved the word.
        for (size_t j = at + 1; t && !placed && j < n; ++j) {
            if (!tileAt(j) || !tileAt(j)->isBlank()) continue;
            placed = t->moveTo(*zones[j]);
            if (placed && !row->isSolved()) tileAt(j)->moveTo(*zones[at]);
        }
    }
    // If the move solved the word and the next row was dealt, dealt() has set cursor_ to 0, and
    // adding one would skip the new row's first place. For the same reason the step comes before
    // validateParaula().
    if (placed && currentRow() == row) {
        ++cursor_;
        // A letter typed onto its own place moves nothing, and the word may be right already.
        row->validateParaula();
    }
    // A word that came right before its last places were typed (they showed their letters
    // already): the player goes on typing them, and they belong to the solved word, not to the
    // next rung.
    if (placed && row->isSolved() && at + 1 < n) sobrants_ = row->paraulaNeta().substr(at + 1);
    refreshCursor();
}

// A letter carried down goes back up to the spent tile that shows it, which turns blank again
// below; on the first rung only the cursor moves back.
void CanvasGameEscalera::takeBack() {
    ParaulaSlot* row = currentRow();
    sobrants_.clear();
    if (!row || !row->isDealt() || row->isSolved() || isGameOver) return;
    keyboardUsed_ = true;
    const std::vector<Draggable*> tiles = row->tiles();
    // A letter carried down is one that is not blank and whose tile originates in another row.
    auto carried = [&](size_t i) { return tiles[i] && !tiles[i]->isBlank() && tiles[i]->origen != row; };
    size_t place = tiles.size();
    // Past the first place, the cursor steps back and that place alone is examined. At the first
    // place, the row is searched from its end, so letters that were dragged or tapped in can be
    // taken back too.
    if (cursor_ > 0) {
        --cursor_;
        if (carried(static_cast<size_t>(cursor_))) place = static_cast<size_t>(cursor_);
    } else {
        // The test comes before the decrement, so i runs from the last index down to 0 without
        // wrapping round.
        for (size_t i = tiles.size(); i-- > 0;) {
            if (carried(i)) {
                place = i;
                break;
            }
        }
    }
    // A place equal to the size means that no carried letter was found.
    if (place < tiles.size()) carriedInto(*row, place);
    refreshCursor();
}

bool CanvasGameEscalera::carriedInto(ParaulaSlot& row, size_t place) {
    ParaulaSlot* above = actualParaula > 0 ? paraulesSlot[static_cast<size_t>(actualParaula - 1)] : nullptr;
    Draggable* down = row.tiles()[place];
    if (!above || !down || !down->zone()) return false;
    // Looks above for a spent tile with the same letter. The first match will do, but one that
    // originates in the current row is preferred when the letter occurs more than once.
    Draggable* spent = nullptr;
    for (Draggable* t : above->tiles()) {
        if (!t || t->isEnabled() || t->getLetter() != down->getLetter()) continue;
        if (!spent || t->origen == &row) spent = t;
    }
    if (!spent || !spent->zone()) return false;
    // Both places are noted before anything moves, since after the first placeIn() the tiles no
    // longer tell where they were.
    GameObject* upZone = &spent->zone()->gameObject();
    GameObject* downZone = &down->zone()->gameObject();
    // The two tiles trade places: the spent one goes down as an enabled blank, and the carried one
    // goes back up, enabled so that it can be used again.
    spent->setLetter(Draggable::kBlank);
    spent->enable();
    down->placeIn(upZone);
    spent->placeIn(downZone);
    down->enable();
    return true;
}

void CanvasGameEscalera::dropDown(Draggable& tile) {
    ParaulaSlot* row = currentRow();
    if (!row || !row->isDealt() || row->isSolved() || isGameOver || tile.row() == row) return;
    const std::vector<DropZone*> zones = row->zones();
    const std::vector<Draggable*> tiles = row->tiles();
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i] && tiles[i]->isBlank()) {
            // Copied before the move, so that the spoken letter does not depend on what the move
            // does to the tile.
            const std::string letter = tile.getLetter();
            // Played by ear the letter is said where it landed; the one that solves the rung
            // leaves the word to its verdict.
            if (tile.moveTo(*zones[i]) && currentRow() == row && !row->isSolved())
                SelfVoicing::say(SelfVoicing::letterAt(letter, static_cast<int>(i) + 1));
            // The first blank is the one place tried, even if the move into it is refused.
            break;
        }
    }
    refreshCursor();
}

bool CanvasGameEscalera::canDropDown(const Draggable& tile) const {
    const ParaulaSlot* row = currentRow();
    const ParaulaSlot* from = tile.row();
    // Stricter than dropDown(): the tile must also come from a solved row, be enabled, not be in
    // mid-drag and show a letter.
    if (!row || !from || from == row || !from->isSolved() || !row->isDealt() || row->isSolved() || isGameOver) return false;
    if (!tile.isEnabled() || tile.isDragging() || tile.isBlank()) return false;
    for (const Draggable* t : row->tiles()) {
        if (t && t->isBlank()) return true;
    }
    return false;
}

// The place the next typed letter goes to, once the player types.
void CanvasGameEscalera::refreshCursor() {
    ParaulaSlot* row = currentRow();
    if (!row) return;
    const std::vector<DropZone*> zones = row->zones();
    // The mark stays hidden until a letter or Backspace has been used, so a player who drags tiles
    // does not see it.
    const bool show = keyboardUsed_ && !isGameOver && row->isDealt() && !row->isSolved();
    // Every zone is set, which also clears the old mark. A cursor past the last place matches no
    // zone and marks nothing.
    for (size_t i = 0; i < zones.size(); ++i) zones[i]->setCursor(show && static_cast<int>(i) == cursor_);
}

}  // namespace letrario
