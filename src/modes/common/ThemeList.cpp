/*
 * Builds a mode's level buttons and adds up their best scores. A derived list calls build() with
 * the mode's key and callbacks; afterwards buttons() holds the buttons made, in level order.
 */
#include "modes/common/ThemeList.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/common/ThemeButton.h"
#include "progress/GamePrefs.h"

namespace letrario {

void ThemeList::declare(Fields& f) {
    f.component("totalText", totalText);
    f.object("canvasContent", canvasContent);
    f.templateName("buttonTemaPref", buttonTemaPref);
}

int ThemeList::build(int count, const std::string& modeKey, const std::string& prefix,
                     const std::function<std::string(int)>& etiqueta, const std::function<bool(int)>& jugable) {
    int total = 0;
    // Only the pointers are dropped; objects from an earlier call stay under canvasContent.
    buttons_.clear();
    if (!canvasContent) {
        Logs::error("the level list has no content to hold its buttons");
        return total;
    }
    for (int tema = 1; tema <= count; ++tema) {
        // A refused level leaves no gap but keeps its number: with 4 levels and 2 refused, the
        // buttons are 1, 3 and 4.
        if (jugable && !jugable(tema)) continue;
        GameObject* o = world().instantiate(buttonTemaPref, canvasContent);
        auto* button = o ? o->getComponent<ThemeButton>() : nullptr;
        if (!button) {
            Logs::error("the template " + buttonTemaPref + " has no level button");
            // The template is the same for each level, so going on would only repeat the error.
            break;
        }
        o->setName(prefix + std::to_string(tema));
        button->tema = tema;
        button->setImageTema(etiqueta(tema));
        const int best = GamePrefs::getBestScore(modeKey, tema);
        button->setDesblocked(best);
        // Only listed levels count: bests of 12, 0 and 7 give 19.
        total += best;
        buttons_.push_back(button);
    }
    if (totalText) totalText->setText(std::to_string(total));
    return total;
}

}  // namespace letrario
