/*
 * Deals one rung of the ladder into the row's zones and decides when it is solved. setParaula
 * looks up the question and creates one tile per letter. Each finished tile move then calls
 * validateParaula, which compares the labels with the question. The first right answer locks the
 * zones and has the game either finish or deal the next rung.
 */
#include "modes/escalera/ParaulaSlot.h"

#include "content/QuerysBDD.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "modes/escalera/CanvasGameEscalera.h"
#include "modes/escalera/Draggable.h"
#include "modes/escalera/DropZone.h"

namespace letrario {

void ParaulaSlot::declare(Fields& f) {
    f.templateName("letter", letter);
    f.component("canvasGameEscalera", canvasGameEscalera);
}

std::vector<DropZone*> ParaulaSlot::zones() const { return gameObject().getComponentsInChildren<DropZone>(true); }

// A zone without a tile gives a null entry, which keeps index i matched to zone i.
std::vector<Draggable*> ParaulaSlot::tiles() const {
    std::vector<Draggable*> out;
    for (DropZone* z : zones()) out.push_back(z->tile());
    return out;
}

std::u32string ParaulaSlot::remove(std::u32string paraulaVella, char32_t c) {
    const auto at = paraulaVella.find(c);
    if (at != std::u32string::npos) paraulaVella.erase(at, 1);
    return paraulaVella;
}

bool ParaulaSlot::setParaula(const std::string& paraulaVella, const std::string& paraula) {
    Logs::debug("ladder rung " + paraulaVella + " " + paraula);
    const std::u32string key = utf8::decode(paraula);
    if (key.empty()) return false;
    std::optional<Voltamot> pregunta = QuerysBDD::GetQuestionEscalera(paraula);
    if (!pregunta) {
        Logs::warn("no ladder word has the key " + paraula);
        return false;
    }
    const std::u32string word = Voltamot::clearTextStatic32(utf8::decode(pregunta->getParaulaUnica()));
    const std::vector<DropZone*> places = zones();
    // The tiles spell the key's letters, one per zone; a word that does not (a blank or a
    // hyphen inside it) or that the row cannot hold would make a rung nobody can solve.
    if (word.size() != key.size() || word.size() > places.size()) {
        Logs::warn("the word of the ladder key " + paraula + " does not fit its row");
        return false;
    }

    // The length checks come first, so a word that does not fit leaves the row's question and
    // state untouched.
    p = std::move(pregunta);
    word_ = word;
    solved_ = false;
    if (canvasGameEscalera) canvasGameEscalera->addCorrectAnswer(*p);

    const bool first = paraulaVella.empty();
    std::u32string vella = utf8::decode(paraulaVella);
    for (size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        GameObject* o = world().instantiate(letter, &places[i]->gameObject());
        auto* tile = o ? o->getComponent<Draggable>() : nullptr;
        if (!tile) {
            Logs::error("the ladder's tile template " + letter + " has no Draggable");
            return false;
        }
        const std::string upper = utf8::encode(utf8::toUpper(c));
        o->setName("Letter" + upper);
        tile->origen = this;
        tile->placeIn(&places[i]->gameObject());
        // Needs the tile in place already, since enableSlot does nothing for an empty zone.
        places[i]->enableSlot();
        // The first rung shows the key's letters. Later, each letter found in the previous key
        // becomes a blank and is used up there, so doubled letters count separately. From "casa"
        // to "sacar", S, A, C and A are blanks and only R is shown.
        if (first || vella.find(c) == std::u32string::npos) {
            tile->setLetter(first ? utf8::encode(utf8::toUpper(key[i])) : upper);
        } else {
            tile->setLetter(Draggable::kBlank);
            vella = remove(vella, c);
        }
    }
    return true;
}

// A blank adds its "-" and an empty zone adds nothing, so the labels spell the word only once the
// blanks are filled.
std::string ParaulaSlot::getParaula() const {
    std::string out;
    for (Draggable* t : tiles()) {
        if (t) out += t->getLetter();
    }
    Logs::debug("ladder row " + gameObject().name() + ": " + std::to_string(utf8::length(out)) + " letters");
    return out;
}

bool ParaulaSlot::esCorrecteParaula() const { return p && p->esCorrectEscalera(getParaula()); }

void ParaulaSlot::validateParaula() {
    // Carrying letters out of a solved row must not report it again.
    if (solved_ || !esCorrecteParaula()) return;
    solved_ = true;
    setCorrecte();
}

void ParaulaSlot::setCorrecte() {
    solved_ = true;
    if (canvasGameEscalera) canvasGameEscalera->correctSound();
    // Only the zones are switched off; the tiles stay movable to fill the next rung's blanks.
    dissableSlotsOnly();
    for (DropZone* z : zones()) z->setSolved(true);
    if (!canvasGameEscalera) return;
    canvasGameEscalera->increaseParaula();
    // A nine-letter word ends the ladder even if another rung exists.
    if (word_.size() == 9 || !canvasGameEscalera->hasNextRung()) {
        canvasGameEscalera->isGameOver = true;
        canvasGameEscalera->finishGame();
    } else {
        canvasGameEscalera->setParaulaToParaulaSlot2();
    }
}

void ParaulaSlot::dissableSlotsOnly() {
    for (DropZone* z : zones()) z->dissableSlotOnly();
}

void ParaulaSlot::dissableSlots() {
    for (DropZone* z : zones()) z->dissableSlotAll();
}

void ParaulaSlot::enableSlots() {
    for (DropZone* z : zones()) z->enableSlot();
}

}  // namespace letrario
