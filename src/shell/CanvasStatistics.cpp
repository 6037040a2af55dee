/*
 * Builds a column of cards once, in start(): first the coins, then one for each mode in
 * GameStats::kModes, all from the same row template. The numbers come from GameStats and the
 * wording from Idioma, with cardText() and coinsLine() joining the two. The cards are not updated
 * afterwards, so later results appear when the screen is started again.
 */
#include "shell/CanvasStatistics.h"

#include <cmath>
#include <cstdio>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "progress/GameStats.h"

namespace letrario {
namespace {
void setChildText(GameObject* root, const char* path, const std::string& value) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (Text* t = o ? o->getComponent<Text>() : nullptr) t->setText(value);
}

// Works on its own copy of the text and replaces the first occurrence only; a text without the tag
// comes back unchanged.
std::string replaced(std::string text, const std::string& tag, const std::string& value) {
    if (auto at = text.find(tag); at != std::string::npos) text.replace(at, tag.size(), value);
    return text;
}

constexpr float kPlayedHeight = 400, kEmptyHeight = 150;

std::string oneDecimal(double v) {
    char buffer[32];
    // Rounds to one decimal, so 12.34 becomes "12.3". The buffer size bounds what is written.
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}
}  // namespace

void CanvasStatistics::declare(Fields& f) {
    f.object("content", content);
    f.text("rowTemplate", rowTemplate);
}

std::string CanvasStatistics::coinsLine() {
    // The inner call fills "{e}" with the coins earned, and the outer one fills "{s}" with the
    // coins spent in that result.
    return replaced(replaced(Idioma::getText("stats_coins"), "{e}", std::to_string(GameStats::coinsEarned())), "{s}",
                    std::to_string(GameStats::coinsSpent()));
}

std::string CanvasStatistics::cardText(const std::string& mode) const {
    // The figures belong to a mode and the current language together, so the same mode can show
    // other numbers after a change of language.
    const GameStats::Stats s = GameStats::of(mode, Idioma::getIdioma());
    if (s.games == 0) return Idioma::getText("stats_none");
    auto line = [](const char* tag, const std::string& value) { return Idioma::getText(tag) + ": " + value; };
    // The right-answer rate is a fraction, rounded to a whole percentage: 0.666 becomes 66.6 and
    // shows as "67 %".
    return line("stats_games", std::to_string(s.games)) + "\n" + line("stats_best", std::to_string(s.best)) + "\n" +
           line("stats_average", oneDecimal(s.average())) + "\n" +
           line("stats_right_rate", std::to_string(static_cast<int>(std::lround(s.rightRate() * 100))) + " %") + "\n" +
           line("stats_streak", std::to_string(GameStats::currentStreak(s))) + "\n" +
           line("stats_longest", std::to_string(s.longest));
}

void CanvasStatistics::start() {
    if (!content) return;
    if (GameObject* coins = world().instantiate(rowTemplate, content)) {
        coins->setName("Coins");
        setChildText(coins, "Name", Idioma::getText("coins"));
        setChildText(coins, "Body", coinsLine());
    }
    for (const char* mode : GameStats::kModes) {
        GameObject* card = world().instantiate(rowTemplate, content);
        if (!card) return;
        // The mode's id makes both names: the object is "Mode_" plus the id, the translation tag
        // "mode_" plus the id.
        card->setName(std::string("Mode_") + mode);
        setChildText(card, "Name", Idioma::getText(std::string("mode_") + mode));
        setChildText(card, "Body", cardText(mode));
        // A played mode's card holds six lines; one not played yet, a single one.
        if (auto* element = card->getComponent<LayoutElement>()) {
            // Uses the same games count and language as cardText(), so the tall card goes with the
            // full text and the low one with the single line.
            const bool played = GameStats::of(mode, Idioma::getIdioma()).games > 0;
            element->preferredHeight = played ? kPlayedHeight : kEmptyHeight;
            // The height goes into the rectangle as well as the layout element, so the two agree
            // from the start.
            card->rect().sizeDelta.y = element->preferredHeight;
        }
    }
}

}  // namespace letrario
