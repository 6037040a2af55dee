// The Escalera's ladder list: one numbered button per ladder with its best score, and the total.
#pragma once
#include <vector>

#include "modes/common/ThemeList.h"

namespace letrario {

class ButtonEscaleraTemaPref;
class ScrollView;

// The list opens on the first ladder not yet complete, which also holds the keyboard's focus
// (the engine's ring shows it once a key is used; the arrows move it through the grid).
class CanvasEscaleraTemes : public ThemeList {
public:
    // The sum of the best scores shown, for the language of the last build of the list.
    static inline int totalEncerts = 0;

    ScrollView* scrollView = nullptr;

    CanvasEscaleraTemes() : ThemeList("EscaleraButtonTemaPref") {}
    // The ladder the keyboard's focus is on (from 1; 0 when it is elsewhere).
    int focus() const;
    bool isFocusShown() const;
    void declare(Fields& f) override;

protected:
    void start() override;
    void update() override;

private:
    std::vector<ButtonEscaleraTemaPref*> ladders_;
    int first_ = 0;
    bool scrollPending_ = false;
};

}  // namespace letrario
