/*
 * Runs one timed game of guessing words letter by letter. start builds a word through CreateWord,
 * and each key press arrives in NewSelect, which reveals tiles or costs a try; CheckProgress then
 * decides whether the word is won or lost. Either ending locks the keys and schedules Reset, which
 * brings the next word, until the timer runs out and the results scene opens. playing_ gates the
 * input, while cacheChars holds the word's letter tiles and AllChars just those still to be found.
 */
#include "modes/cocoloco/bl_GameManager.h"

#include <algorithm>
#include <random>

#include "coins/CoinsHelper.h"
#include "content/QuerysBDD.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Singleton.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "modes/cocoloco/CocoLocoTemes.h"
#include "modes/cocoloco/bl_Char.h"
#include "modes/cocoloco/bl_Key.h"
#include "modes/cocoloco/bl_KeyboardManager.h"
#include "modes/common/Timer.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "shell/Util.h"
#include "settings/GameSettings.h"

namespace letrario {
namespace {

std::mt19937& rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// A null character counts as a gap too, so it gets a spacer and not a letter tile.
bool isGap(char32_t c) { return c == U' ' || c == U'\0'; }

}  // namespace

void bl_GameManager::declare(Fields& f) {
    f.components("HangManParts", HangManParts);
    f.components("Rigid2D", Rigid2D);
    f.templateName("letterTemplate", letterTemplate);
    f.templateName("spaceTemplate", spaceTemplate);
    f.object("WordPanel", WordPanel);
    f.component("FlashSentenceAnim", FlashSentenceAnim);
    f.component("loadingBar", loadingBar);
    f.component("CurrentScoreText", CurrentScoreText);
    f.component("imageTema", imageTema);
    f.component("textTema", textTema);
    f.component("textTrys", textTrys);
    f.component("timer", timer);
    f.component("FSXSource", FSXSource);
    f.sound("succesAudio", succesAudio);
    f.sound("errorAudio", errorAudio);
    f.sound("FailAudio", FailAudio);
    f.component("imageSO", imageSO);
    f.sprite("spriteSo", spriteSo);
    f.sprite("spriteNoSo", spriteNoSo);
    f.component("buttonHelp", buttonHelp);
    f.integer("coinsPosarLLetra", coinsPosarLLetra);
    f.number("pushX", pushX);
    f.number("pushY", pushY);
    f.action("ButtonClickPosarUnaLLetra", [this] { ButtonClickPosarUnaLLetra(); });
    f.action("buttonClickChangeSound", [this] { buttonClickChangeSound(); });
}

bl_GameManager* bl_GameManager::Instance(World& world) { return Singleton<bl_GameManager>::instance(world); }

void bl_GameManager::awake() {
    // Records where each body stands before anything can push it. A null entry still adds a
    // placeholder, which keeps the indexes in step with Rigid2D for putBodiesBack.
    for (Body2D* b : Rigid2D) bodyPositions_.push_back(b ? b->rect().anchoredPosition : Vec2{});
    putBodiesBack();
}

void bl_GameManager::start() {
    Util::screenOn(*this);
    // For a fixed theme this is the one call that shows it; for the random theme CreateWord
    // replaces it with the theme drawn.
    showTema(TemesPref::getTema());
    CreateWord();
    hideParts(0.01f);
    context().audio().setPaused(false);
    if (timer) timer->startTime();
    // The score is static and outlives the scene, so the last game's count has to be cleared
    // before setPoints draws it.
    CurrentScore = 0;
    setPoints();
    setSoundImage();
}

void bl_GameManager::onDisable() { Util::screenOff(*this); }

void bl_GameManager::update() {
    if (timer && timer->isTimeFinish && !timeUp_) timeUp();
}

// The results open once, whatever the word was doing.
void bl_GameManager::timeUp() {
    timeUp_ = true;
    playing_ = false;
    // Drops a Reset still waiting after a word just won or lost. Left running, it would open the
    // keys again and build a new word after the time is up.
    stopAllSequences();
    bl_KeyboardManager::Instance(world())->DesactiveAllKeys();
    if (buttonHelp) buttonHelp->setInteractable(false);
    Logs::info("TIME FINISH");
    SceneManagerQuira::offerAdvertisement();
    SceneManagerQuira::openSceneStatic("CocoLocoFinish");
}

// --- the word ----------------------------------------------------------------------------------

void bl_GameManager::showTema(int tema) {
    if (imageTema) imageTema->setSprite(CocoLocoTemes::getImageTema(tema));
    if (textTema) textTema->setText(Idioma::getText(CocoLocoTemes::getNameTag(tema)));
}

// Draws a theme and a word, clears the old tiles and lays out the new ones in word order. With
// keys for its letters but none for the hyphen, "A-B C" gives four letter tiles, one gap and three
// entries in AllChars. Trys is shown here but not refilled: Reset does that before calling.
void bl_GameManager::CreateWord() {
    const int stored = TemesPref::getTema();
    temaParaula_ = CocoLocoTemes::temaParaula(stored);
    if (stored == CocoLocoTemes::TEMA_ALEATORI_GUARDAT) showTema(temaParaula_);
    const auto word = QuerysBDD::GetQuestionCocoLoco(temaParaula_);
    // Comes before the check on the word, so a theme without words does not leave the old tiles on
    // the panel.
    CleanSentence();
    if (!word) {
        noWord();
        return;
    }
    CurrentWord = *word;
    bl_KeyboardManager* keyboard = bl_KeyboardManager::Instance(world());
    int n = 0;
    for (char32_t c : utf8::decode(CurrentWord)) {
        if (isGap(c)) {
            if (GameObject* gap = world().instantiate(spaceTemplate, WordPanel)) cacheSpace.push_back(gap);
            continue;
        }
        GameObject* o = world().instantiate(letterTemplate, WordPanel);
        bl_Char* tile = o ? o->getComponent<bl_Char>() : nullptr;
        if (!tile) {
            Logs::error("the CocoLoco tile template " + letterTemplate + " has no bl_Char");
            if (o) world().destroy(o);
            continue;
        }
        o->setName("Char" + std::to_string(n++));
        tile->GetInfo(utf8::encode(c));
        cacheChars.push_back(tile);
        // What no key can find (a hyphen, a letter of another alphabet) is there from the start.
        if (keyboard->getKey(tile->clau())) AllChars.push_back(tile);
        else tile->Given();
    }
    // A word in which no character has a key leaves nothing to find. It is handled like a missing
    // word, not as a win.
    playing_ = !AllChars.empty();
    if (buttonHelp) buttonHelp->setInteractable(playing_);
    setTrys();
    if (!playing_) {
        noWord();
        return;
    }
    // By ear a new word is told by its length and what of it shows; a theme drawn at random by
    // its name too, as the screen shows it.
    SelfVoicing::say(SelfVoicing::sentence(
        {stored == CocoLocoTemes::TEMA_ALEATORI_GUARDAT ? Idioma::getText(CocoLocoTemes::getNameTag(temaParaula_)) : std::string(),
         SelfVoicing::fillWords("voice_word_length", {std::to_string(cacheChars.size())}), spokenWord()}));
}

// A theme without words the screen can show: it says so and takes no keys; back still leads out.
void bl_GameManager::noWord() {
    playing_ = false;
    bl_KeyboardManager::Instance(world())->DesactiveAllKeys();
    if (buttonHelp) buttonHelp->setInteractable(false);
    Util::showToast(*this, Idioma::getText("coco_no_words"), 3.0);
}

void bl_GameManager::CleanSentence() {
    // Hidden at once so that the row lays out the new word alone; removed between frames.
    auto remove = [this](GameObject* o) {
        if (!o) return;
        o->setActive(false);
        world().destroy(o);
    };
    for (GameObject* gap : cacheSpace) remove(gap);
    for (bl_Char* tile : cacheChars) remove(tile ? &tile->gameObject() : nullptr);
    cacheSpace.clear();
    cacheChars.clear();
    // These are the same tiles as in cacheChars, already marked for removal above, so this list is
    // just emptied.
    AllChars.clear();
}

// --- keys --------------------------------------------------------------------------------------

bool bl_GameManager::NewSelect(const std::string& _char) {
    if (!playing_) return false;
    bool found = false;
    // The search covers only tiles still hidden and compares their unaccented form, so one key
    // finds a letter with and without its accent.
    for (bl_Char* tile : AllChars) {
        if (tile->clau() == _char) found = true;
    }
    if (found) {
        ActiveLetters(_char);
    } else {
        // The try is taken before CheckProgress looks, so the last miss ends the word at once. A
        // hit gets the same check inside ActiveLetters.
        OnError();
        CheckProgress();
    }
    // By ear each key is told with the word as it now stands (and a miss with the misses left);
    // the key that ends the word leaves it to the word's verdict.
    if (playing_) {
        const std::string letter = utf8::toUpper(_char);
        SelfVoicing::say(SelfVoicing::sentence(
            {SelfVoicing::fillWords(found ? "voice_letter_yes" : "voice_letter_no", {letter}),
             found ? std::string() : SelfVoicing::fill("voice_misses_left", {std::max(0, Trys)}), spokenWord()}));
    }
    return found;
}

// Walks the stored word and the letter tiles side by side. Gaps have no tile in cacheChars, so the
// tile index moves on letters alone. "EL PA" with just the E found gives "E blank, blank blank".
std::string bl_GameManager::spokenWord() const {
    const std::string blank = Idioma::getText("voice_blank");
    std::string out;
    size_t tile = 0;
    bool newWord = false;
    for (char32_t c : utf8::decode(CurrentWord)) {
        if (isGap(c)) {
            // A gap before the first letter adds no comma, and several gaps in a row count as one.
            newWord = !out.empty();
            continue;
        }
        if (tile >= cacheChars.size()) break;
        const bl_Char* t = cacheChars[tile++];
        if (!out.empty()) out += newWord ? ", " : " ";
        newWord = false;
        out += t->isVisibleChar ? utf8::toUpper(t->Char) : blank;
    }
    return out;
}

void bl_GameManager::ActiveLetters(const std::string& letter) {
    bool revealed = false;
    // Erasing moves the next tile into place i, so i advances only when nothing was removed. For
    // A, N, A, S and the key "a", the list becomes N, A, S and then N, S, with no tile skipped.
    for (size_t i = 0; i < AllChars.size();) {
        if (AllChars[i]->clau() == letter) {
            AllChars[i]->ActiveLetter();
            AllChars.erase(AllChars.begin() + static_cast<std::ptrdiff_t>(i));
            revealed = true;
        } else {
            ++i;
        }
    }
    if (!revealed) return;
    playClip(succesAudio);
    CheckProgress();
}

void bl_GameManager::OnError() {
    --Trys;
    setTrys();
    // Tries and figure parts are counted apart: a figure with fewer parts than MaxTrys stops
    // growing while misses still cost tries.
    if (CurrentPart >= static_cast<int>(HangManParts.size())) {
        Logs::info("Not have more part of hangman!");
    } else {
        if (Image* part = HangManParts[static_cast<size_t>(CurrentPart)]) {
            // hideParts left the part with a transparent red tint, so it fades in from red to its
            // own colours.
            part->crossFadeColor(Color::white(), 1.0f, false, true);
        }
        ++CurrentPart;
    }
    playClip(errorAudio);
}

void bl_GameManager::CheckProgress() {
    if (!playing_) return;
    // Testing the loss first cannot spoil a winning key: a hit costs no try, and a word whose
    // tries ran out has already ended.
    if (Trys <= 0) FailedSentence();
    else if (LettersLeft() <= 0) SuccessSentence();
}

// Found or lost, the word is over: no key until the next one, and the word flashes.
void bl_GameManager::endWord() {
    playing_ = false;
    bl_KeyboardManager::Instance(world())->DesactiveAllKeys();
    if (buttonHelp) buttonHelp->setInteractable(false);
    if (FlashSentenceAnim) {
        // Reset stops and disables the animator after each word, so it has to be enabled again
        // before it can play.
        FlashSentenceAnim->setEnabled(true);
        FlashSentenceAnim->play("Flash");
    }
}

// The word and its tiles stay in place for the kTempsReset pause, so the player can read the
// answer before Reset clears them.
void bl_GameManager::SuccessSentence() {
    endWord();
    ++CurrentScore;
    setPoints();
    SelfVoicing::say(SelfVoicing::sentence({SelfVoicing::verdict(true, CurrentWord), SelfVoicing::score(CurrentScore)}));
    // Goes through cacheChars because AllChars is empty once the word is found.
    for (bl_Char* tile : cacheChars) tile->Success();
    startSequence("reset").wait(kTempsReset).then([this] { Reset(); });
    blinkScore();
}

void bl_GameManager::FailedSentence() {
    endWord();
    SelfVoicing::say(SelfVoicing::sentence({SelfVoicing::missed(CurrentWord), SelfVoicing::score(CurrentScore)}));
    for (Body2D* b : Rigid2D) {
        if (!b) continue;
        // putBodiesBack keeps the bodies out of the simulation so that the figure stands still in
        // play; they join it just before the push.
        b->simulated = true;
        b->addForce({pushX, pushY});
    }
    // AllChars now holds exactly the letters not found, so those the player did find keep their
    // colour.
    for (bl_Char* tile : AllChars) tile->Failed();
    playClip(FailAudio);
    startSequence("reset").wait(kTempsReset).then([this] { Reset(); });
}

void bl_GameManager::Reset() {
    Logs::debug("Reset() ");
    CurrentPart = 0;
    // Refilled before CreateWord, which puts this value on the screen through setTrys.
    Trys = MaxTrys;
    hideParts(0.01f);
    putBodiesBack();
    if (FlashSentenceAnim) {
        FlashSentenceAnim->stop();
        FlashSentenceAnim->setEnabled(false);
    }
    // Must come before CreateWord: when there is no word, noWord locks the keyboard, and resetting
    // the keys afterwards would open it again.
    bl_KeyboardManager::Instance(world())->ResetKeys();
    CreateWord();
}

// --- the figure --------------------------------------------------------------------------------

void bl_GameManager::hideParts(float seconds) {
    for (Image* part : HangManParts) {
        if (part) part->crossFadeColor({1, 0, 0, 0}, seconds, false, true);
    }
}

// A lost word pushes the figure away; the next word finds it where it stood, at rest.
void bl_GameManager::putBodiesBack() {
    for (size_t i = 0; i < Rigid2D.size(); ++i) {
        Body2D* b = Rigid2D[i];
        if (!b) continue;
        b->simulated = false;
        b->velocity = {};
        if (i < bodyPositions_.size()) b->rect().anchoredPosition = bodyPositions_[i];
    }
}

// --- score, help, sound ------------------------------------------------------------------------

void bl_GameManager::setPoints() {
    if (loadingBar) {
        // The floor of 1 keeps the division valid for a threshold of zero. With a threshold of 20,
        // 5 words fill a quarter of the bar and 25 leave it full.
        const float llindar = static_cast<float>(std::max(1, GamePrefs::COCO_VALOR_OBRIR_NOU_NIVELL));
        loadingBar->setFillAmount(std::min(1.0f, static_cast<float>(CurrentScore) / llindar));
    }
    if (CurrentScoreText) CurrentScoreText->setText(std::to_string(CurrentScore));
}

void bl_GameManager::setTrys() {
    if (textTrys) textTrys->setText(std::to_string(std::max(0, Trys)));
}

void bl_GameManager::blinkScore() {
    if (!CurrentScoreText) return;
    GameObject* label = &CurrentScoreText->gameObject();
    Sequence& s = startSequence("blink");
    // Steps 0, 2 and 4 hide the label and steps 1, 3 and 5 show it, so it ends visible after 1.2
    // seconds, within the kTempsReset pause.
    for (int i = 0; i < 6; ++i) {
        const bool show = i % 2 == 1;
        s.wait(0.2).then([label, show] { label->setActive(show); });
    }
}

void bl_GameManager::ButtonClickPosarUnaLLetra() {
    if (!playing_) return;
    if (!CoinsHelper::haveCoins(coinsPosarLLetra)) {
        Util::showToast(*this, Idioma::getText("no_coins"), 1.5);
        return;
    }
    // Only a letter still hidden whose key can be pressed: coins are never taken for nothing.
    bl_KeyboardManager* keyboard = bl_KeyboardManager::Instance(world());
    // Holds one entry per hidden tile, so a repeated letter is likelier to be drawn: with E, E and
    // T hidden, E comes up two times in three.
    std::vector<std::string> amagades;
    for (GameObject* o : world().findAllWithTag("Char")) {
        auto* tile = o->getComponent<bl_Char>();
        // The activity test leaves out tiles that CleanSentence has hidden but that are not
        // removed yet.
        if (!tile || tile->isVisibleChar || !o->activeInHierarchy()) continue;
        bl_Key* key = keyboard->getKey(tile->clau());
        if (key && key->isPressable()) amagades.push_back(tile->clau());
    }
    // Nothing has been charged up to here; the price is taken once there is surely a letter to
    // give. The draw below also needs a list that is not empty, as its upper bound is the size
    // minus one.
    if (amagades.empty()) return;
    CoinsHelper::downCoins(coinsPosarLLetra);
    const size_t pick = std::uniform_int_distribution<size_t>(0, amagades.size() - 1)(rng());
    // Pressing the key itself reveals the letter, marks the key as used and checks for a win, just
    // as when the player presses it.
    keyboard->pushKey(amagades[pick]);
}

void bl_GameManager::playClip(const std::string& clip) {
    // Effects switched off, no audio source or no clip name each mean silence, and the game goes
    // on without the sound.
    if (!GameSettings::soundEffects() || !FSXSource || clip.empty()) return;
    FSXSource->playOneShot(clip);
}

void bl_GameManager::setSoundImage() {
    if (imageSO) imageSO->setSprite(TextToSpeechQuira::isSound() ? spriteSo : spriteNoSo);
}

void bl_GameManager::buttonClickChangeSound() {
    TextToSpeechQuira::switchSound();
    // Has to follow the switch, since the picture is chosen from the state just changed.
    setSoundImage();
}

}  // namespace letrario
