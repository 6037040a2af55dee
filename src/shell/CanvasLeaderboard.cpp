/*
 * Shows one score board at a time, chosen by a tab or by boardToOpen(). awake() wires the back
 * button, the tabs and the name field, and start() then opens the first board. From there each
 * change of board goes through showBoard(), which recolours the tabs, fills the heading and
 * rebuilds the list of games. The name field works apart from the boards and stores its text
 * through saveName().
 */
#include "shell/CanvasLeaderboard.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "shell/BackButton.h"
#include "shell/LocalGameServices.h"
#include "shell/ServicesCatalogue.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {
const Color kTabOn = *Color::fromHex("2F6FDE");
const Color kTabOff = *Color::fromHex("24395F");
const Color kAmber = *Color::fromHex("FFC233");
const Color kWhite = Color::white();
}  // namespace

void CanvasLeaderboard::declare(Fields& f) {
    f.objects("tabs", tabs);
    f.component("imageBoard", imageBoard);
    f.component("textBoard", textBoard);
    f.component("textBest", textBest);
    f.component("textBestLabel", textBestLabel);
    f.object("content", content);
    f.templateName("rowTemplate", rowTemplate);
    f.object("emptyNotice", emptyNotice);
    f.component("playerName", playerName);
    f.actionInt("showBoard", [this](int index) { showBoard(index); });
}

void CanvasLeaderboard::awake() {
    if (auto* back = gameObject().getComponent<BackButton>()) {
        back->scene = ServicesCatalogue::backScene(LocalGameServices::returnScene());
        if (ServicesCatalogue::isResultsScene(back->scene)) LocalGameServices::markRevisit(back->scene);
    }
    // The listener captures i by value, so each tab keeps its own board index after the loop ends.
    // An empty slot in the list is skipped without shifting the indexes of the others.
    for (size_t i = 0; i < tabs.size(); ++i) {
        Button* button = tabs[i] ? tabs[i]->getComponent<Button>() : nullptr;
        if (button) button->onClick().addListener([this, i] { showBoard(static_cast<int>(i)); });
    }
    if (playerName) {
        std::string name = LocalGameServices::playerName();
        // The system user name is just a suggestion in the field here; it is stored when
        // saveName() receives it from an edit or a submit.
        if (name.empty()) name = LocalGameServices::systemUserName();
        playerName->setText(name);
        // Ending an edit and submitting both lead to saveName(). If both fire for one entry, the
        // same name is simply stored twice.
        playerName->onEndEdit().addListener([this](const std::string& n) { saveName(n); });
        playerName->onSubmit().addListener([this](const std::string& n) { saveName(n); });
    }
}

void CanvasLeaderboard::start() { showBoard(boardToOpen()); }

int CanvasLeaderboard::boardToOpen() {
    const std::string asked = Prefs::getString(LocalGameServices::kShowBoardKey, "");
    if (!asked.empty()) {
        const int index = ServicesCatalogue::boardIndex(asked);
        if (index >= 0) return index;
        Logs::warn("leaderboard: no board has the id '" + asked + "'; showing the first");
    }
    const auto& boards = ServicesCatalogue::boards();
    for (size_t i = 0; i < boards.size(); ++i) {
        // Only the history counts here: a board with a best score but no listed games is passed
        // over.
        if (!LocalGameServices::history(boards[i].id).empty()) return static_cast<int>(i);
    }
    return 0;
}

// The name is trimmed before it is tested and stored, so "  Ana " is saved as "Ana" and a name of
// blanks counts as empty.
void CanvasLeaderboard::saveName(const std::string& typed) {
    const std::string name = TextUtil::trim(typed);
    if (name.empty()) {
        // An empty name keeps the one the player had.
        if (playerName) playerName->setText(LocalGameServices::playerName());
        return;
    }
    LocalGameServices::setPlayerName(name);
}

void CanvasLeaderboard::showBoard(int index) {
    const auto& boards = ServicesCatalogue::boards();
    // The index is checked before it is used on the board list: with five boards, both -1 and 5
    // become 0.
    if (index < 0 || index >= static_cast<int>(boards.size())) index = 0;
    shown_ = index;
    const auto& board = boards[static_cast<size_t>(index)];

    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        if (auto* image = tabs[i]->getComponent<Image>()) image->setColor(static_cast<int>(i) == index ? kTabOn : kTabOff);
    }
    if (imageBoard) imageBoard->setSprite(board.picture);
    if (textBoard) textBoard->setText(Idioma::getText(board.modeTag));
    if (textBestLabel) textBestLabel->setText(Idioma::getText(board.scoreTag));
    const long best = LocalGameServices::best(board.id);
    auto scores = LocalGameServices::history(board.id);
    // The dash needs both an empty history and a best of 0. An empty history with a best of 120
    // still shows "120".
    if (textBest) textBest->setText(scores.empty() && best == 0 ? "-" : std::to_string(best));
    if (emptyNotice) emptyNotice->setActive(scores.empty());
    // The tabs, heading and empty notice are already up to date at this point, so a screen without
    // a list still shows the board's summary.
    if (!content) return;

    for (const auto& child : content->children()) {
        child->setActive(false);
        world().destroy(child.get());
    }
    // Newest first; the best of the list stands out.
    std::reverse(scores.begin(), scores.end());
    for (const auto& score : scores) {
        GameObject* row = world().instantiate(rowTemplate, content);
        if (!row) return;
        // The comparison is by points, so two games of 90 are both highlighted when the best is
        // 90. If no game in the history equals the stored best, no row is.
        const bool isBest = score.points == best;
        if (GameObject* date = row->find("Date")) {
            if (auto* t = date->getComponent<Text>()) t->setText(ServicesCatalogue::dateText(score.ticks));
        }
        if (GameObject* points = row->find("Points")) {
            if (auto* t = points->getComponent<Text>()) {
                t->setText(std::to_string(score.points));
                t->setColor(isBest ? kAmber : kWhite);
            }
        }
        if (GameObject* star = row->find("Best")) star->setActive(isBest);
    }
}

}  // namespace letrario
