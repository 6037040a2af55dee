// The Escalera's ladder list: one numbered button per ladder with its best score, and the total.
#pragma once
#include <vector>

#include "modes/common/ThemeList.h"

namespace letrario {

class ButtonEscaleraTemaPref;
class ScrollView;

// The list opens on the first ladder not yet complete. On a keyboard the arrows move a visible
// focus through the grid (the list follows it) and Enter opens the ladder.
class CanvasEscaleraTemes : public ThemeList {
public:
    // The sum of the best scores shown, for the language of the last build of the list.
    static inline int totalEncerts = 0;

    ScrollView* scrollView = nullptr;
    int columnes = 5;  // buttons per line of the grid, for the arrows

    CanvasEscaleraTemes() : ThemeList("EscaleraButtonTemaPref") {}
    // The ladder the keyboard's focus is on (from 1).
    int focus() const { return focus_ + 1; }
    bool isFocusShown() const { return focusShown_; }
    void declare(Fields& f) override;

protected:
    void start() override;
    void update() override;

private:
    void moveFocus(int to);
    void scrollToFocus();

    std::vector<ButtonEscaleraTemaPref*> ladders_;
    int focus_ = 0;
    bool focusShown_ = false;
    bool scrollPending_ = false;
};

}  // namespace letrario
