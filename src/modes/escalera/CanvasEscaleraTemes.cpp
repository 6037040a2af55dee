#include "modes/escalera/CanvasEscaleraTemes.h"

#include <algorithm>

#include "content/VariablesTemes.h"
#include "engine/EngineContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Logs.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/escalera/ButtonEscaleraTemaPref.h"
#include "progress/GamePrefs.h"

namespace letrario {

void CanvasEscaleraTemes::declare(Fields& f) {
    f.component("totalText", totalText);
    f.object("canvasContent", canvasContent);
    f.component("scrollView", scrollView);
    f.templateName("buttonTemaPref", buttonTemaPref);
    f.integer("columnes", columnes);
}

void CanvasEscaleraTemes::start() {
    totalEncerts = 0;
    buttons_.clear();
    if (!canvasContent) {
        Logs::error("the Escalera list has no content to hold its ladders");
        return;
    }
    int first = -1;  // the first ladder not yet complete
    const int nivells = VariablesTemes::getTemesLenghtEscaleraStatic();
    for (int tema = 1; tema <= nivells; ++tema) {
        GameObject* o = world().instantiate(buttonTemaPref, canvasContent);
        auto* button = o ? o->getComponent<ButtonEscaleraTemaPref>() : nullptr;
        if (!button) {
            Logs::error("the template " + buttonTemaPref + " has no ButtonEscaleraTemaPref");
            return;
        }
        o->setName("ButtonEscalera" + std::to_string(tema));
        button->tema = tema;
        button->setImageTema(std::to_string(tema));
        const int best = GamePrefs::getBestScore(GamePrefs::ESCALERA_BEST_SCORE_SAVED, tema);
        button->setDesblocked(best);
        totalEncerts += best;
        if (first < 0 && best < GamePrefs::ESCALERA_VALOR_OBRIR_NOU_NIVELL) first = tema - 1;
        buttons_.push_back(button);
    }
    if (totalText) totalText->setText(std::to_string(totalEncerts));
    focus_ = std::max(0, first);
    scrollPending_ = true;
}

void CanvasEscaleraTemes::update() {
    if (buttons_.empty()) return;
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
    else if (in.keyDown(Key::End)) moveFocus(static_cast<int>(buttons_.size()) - 1);
    else if (in.keyDown(Key::Enter) && focusShown_) buttons_[static_cast<size_t>(focus_)]->openTema();
}

// The first key press shows where the focus is; the next ones move it.
void CanvasEscaleraTemes::moveFocus(int to) {
    const int last = static_cast<int>(buttons_.size()) - 1;
    if (focusShown_) {
        buttons_[static_cast<size_t>(focus_)]->setFocus(false);
        focus_ = std::clamp(to, 0, last);
    }
    focusShown_ = true;
    buttons_[static_cast<size_t>(focus_)]->setFocus(true);
    scrollToFocus();
}

// Moves the list just enough for the focused button to be in sight.
void CanvasEscaleraTemes::scrollToFocus() {
    if (!scrollView || buttons_.empty()) return;
    const RectTransform& view = scrollView->viewport()->rect();
    const RectTransform& b = buttons_[static_cast<size_t>(focus_)]->rect();
    const float viewTop = view.toWorld().apply(view.localMax()).y;
    const float viewBottom = view.toWorld().apply(view.localMin()).y;
    const float top = b.toWorld().apply(b.localMax()).y;
    const float bottom = b.toWorld().apply(b.localMin()).y;
    constexpr float margin = 16;
    if (top + margin > viewTop) scrollView->scrollBy({0, viewTop - top - margin});
    else if (bottom - margin < viewBottom) scrollView->scrollBy({0, viewBottom - bottom + margin});
}

}  // namespace letrario
