#include "modes/escalera/CanvasEscaleraTemes.h"

#include <algorithm>

#include "content/VariablesTemes.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ScrollView.h"
#include "engine/World.h"
#include "modes/escalera/ButtonEscaleraTemaPref.h"
#include "progress/GamePrefs.h"

namespace letrario {

void CanvasEscaleraTemes::declare(Fields& f) {
    ThemeList::declare(f);
    f.component("scrollView", scrollView);
    f.integer("columnes", columnes);
}

void CanvasEscaleraTemes::start() {
    const int nivells = VariablesTemes::getTemesLenghtEscaleraStatic();
    totalEncerts = build(nivells, GamePrefs::ESCALERA_BEST_SCORE_SAVED, "ButtonEscalera",
                         [](int tema) { return std::to_string(tema); });
    ladders_ = buttonsAs<ButtonEscaleraTemaPref>();
    // The first ladder not yet complete.
    focus_ = 0;
    for (size_t i = 0; i < ladders_.size(); ++i) {
        if (GamePrefs::getBestScore(GamePrefs::ESCALERA_BEST_SCORE_SAVED, ladders_[i]->tema) <
            GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL) {
            focus_ = static_cast<int>(i);
            break;
        }
    }
    scrollPending_ = true;
}

void CanvasEscaleraTemes::update() {
    if (ladders_.empty()) return;
    if (scrollPending_) {
        // The buttons made at the start have no places until a layout pass has run.
        scrollPending_ = false;
        world().layout();
        scrollToFocus();
    }
    const Input& in = context().input();
    const int cols = std::max(1, columnes);
    if (in.keyDown(Key::Right)) moveFocus(focus_ + 1);
    else if (in.keyDown(Key::Left)) moveFocus(focus_ - 1);
    else if (in.keyDown(Key::Down)) moveFocus(focus_ + cols);
    else if (in.keyDown(Key::Up)) moveFocus(focus_ - cols);
    else if (in.keyDown(Key::Home)) moveFocus(0);
    else if (in.keyDown(Key::End)) moveFocus(static_cast<int>(ladders_.size()) - 1);
    else if (in.keyDown(Key::Enter) && focusShown_) ladders_[static_cast<size_t>(focus_)]->openTema();
}

// The first key press shows where the focus is; the next ones move it.
void CanvasEscaleraTemes::moveFocus(int to) {
    const int last = static_cast<int>(ladders_.size()) - 1;
    if (focusShown_) {
        ladders_[static_cast<size_t>(focus_)]->setFocus(false);
        focus_ = std::clamp(to, 0, last);
    }
    focusShown_ = true;
    ladders_[static_cast<size_t>(focus_)]->setFocus(true);
    scrollToFocus();
}

// Moves the list just enough for the focused button to be in sight.
void CanvasEscaleraTemes::scrollToFocus() {
    if (!scrollView || ladders_.empty()) return;
    const RectTransform& view = scrollView->viewport()->rect();
    const RectTransform& b = ladders_[static_cast<size_t>(focus_)]->rect();
    const float viewTop = view.toWorld().apply(view.localMax()).y;
    const float viewBottom = view.toWorld().apply(view.localMin()).y;
    const float top = b.toWorld().apply(b.localMax()).y;
    const float bottom = b.toWorld().apply(b.localMin()).y;
    constexpr float margin = 16;
    if (top + margin > viewTop) scrollView->scrollBy({0, viewTop - top - margin});
    else if (bottom - margin < viewBottom) scrollView->scrollBy({0, viewBottom - bottom + margin});
}

}  // namespace letrario
