/*
 * Hands CoinsHelper a callback that writes the balance into a label held weakly, so a callback
 * that outlives its screen answers false instead of touching a dead widget.
 */
#include "coins/CoinsDisplay.h"

#include "coins/CoinsHelper.h"
#include "engine/Fields.h"
#include "engine/Text.h"

namespace letrario {

void CoinsDisplay::declare(Fields& f) { f.component("TextCoins", TextCoins); }

void CoinsDisplay::awake() {
    if (!TextCoins) TextCoins = gameObject().getComponentInChildren<Text>();
    Weak<Text> label(TextCoins);
    CoinsHelper::setDisplay([label](const std::string& balance) {
        Text* t = label.get();
        if (!t) return false;
        t->setText(balance);
        return true;
    });
}

}  // namespace letrario
