/*
 * Builds the ladder buttons, then opens the list on the first ladder whose best score is under the
 * threshold. start() finds that ladder and leaves its index in first_; the next update() selects
 * its button and scrolls it into view, once.
 */
#include "modes/escalera/CanvasEscaleraTemes.h"

#include "content/VariablesTemes.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "engine/World.h"
#include "modes/escalera/ButtonEscaleraTemaPref.h"
#include "progress/GamePrefs.h"

namespace letrario {

void CanvasEscaleraTemes::declare(Fields& f) {
    ThemeList::declare(f);
    f.component("scrollView", scrollView);
}

void CanvasEscaleraTemes::start() {
    const int nivells = VariablesTemes::getTemesLenghtEscaleraStatic();
    totalEncerts = build(nivells, GamePrefs::ESCALERA_BEST_SCORE_SAVED, "ButtonEscalera",
                         [](int tema) { return std::to_string(tema); });
    ladders_ = buttonsAs<ButtonEscaleraTemaPref>();
    // Stays 0 when no ladder is under the threshold, so a fully completed list opens at its top.
    first_ = 0;
    for (size_t i = 0; i < ladders_.size(); ++i) {
        if (GamePrefs::getBestScore(GamePrefs::ESCALERA_BEST_SCORE_SAVED, ladders_[i]->tema) <
            GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL) {
            first_ = static_cast<int>(i);
            break;
        }
    }
    scrollPending_ = true;
}

void CanvasEscaleraTemes::update() {
    if (ladders_.empty() || !scrollPending_) return;
    // The buttons made at the start have no places until a layout pass has run.
    scrollPending_ = false;
    // Must come before the rectangles below are read, as they place the button and the viewport.
    world().layout();
    GameObject& first = ladders_[static_cast<size_t>(first_)]->gameObject();
    world().events().setSelected(&first);
    if (!scrollView || !scrollView->viewport()) return;
    // The first ladder not complete in sight, a little below the top of the list.
    const RectTransform& view = scrollView->viewport()->rect();
    const RectTransform& b = first.rect();
    const float viewTop = view.toWorld().apply(view.localMax()).y;
    const float viewBottom = view.toWorld().apply(view.localMin()).y;
    const float top = b.toWorld().apply(b.localMax()).y;
    const float bottom = b.toWorld().apply(b.localMin()).y;
    constexpr float margin = 16;
    // With viewTop 500 and a button top at 520, the shift is 500 - 520 - 16 = -36, which would
    // bring the top to 484, one margin inside. A button already within both margins causes no
    // scroll.
    if (top + margin > viewTop) scrollView->scrollBy({0, viewTop - top - margin});
    else if (bottom - margin < viewBottom) scrollView->scrollBy({0, viewBottom - bottom + margin});
}

int CanvasEscaleraTemes::focus() const {
    GameObject* at = world().events().selected();
    // Compares objects by address; the button at index 0 answers 1, which leaves 0 free for no
    // match.
    for (size_t i = 0; i < ladders_.size(); ++i) {
        if (&ladders_[i]->gameObject() == at) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool CanvasEscaleraTemes::isFocusShown() const { return world().events().keyboard().ringShown(); }

}  // namespace letrario
