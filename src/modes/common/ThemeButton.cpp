/*
 * Shows one level's label, best score and star, and sends a press to the derived class's
 * openTema(). The list that creates the button sets tema, then the label, then calls
 * setDesblocked() with the stored best.
 */
#include "modes/common/ThemeButton.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace letrario {

void ThemeButton::declare(Fields& f) {
    f.integer("tema", tema);
    f.object("ImageCandau", ImageCandau);
    f.component("textBestScore", textBestScore);
    f.component("imageTema", imageTema);
    f.component("imageEstrella", imageEstrella);
    f.sprite("spriteEstrella", spriteEstrella);
    f.sprite("spriteEstrellaBuida", spriteEstrellaBuida);
    f.action("openTema", [this] { openTema(); });
}

void ThemeButton::awake() {
    button_ = gameObject().getComponent<Button>();
    if (ImageCandau) ImageCandau->setActive(false);
}

void ThemeButton::start() {
    // openTema() is virtual, so this one listener reaches whatever the mode's own button does.
    if (button_) button_->onClick().addListener([this] { openTema(); });
}

void ThemeButton::setImageTema(const std::string& s) {
    if (imageTema) imageTema->setText(s);
}

void ThemeButton::setDesblocked(int bestScore) {
    if (ImageCandau) ImageCandau->setActive(false);
    if (textBestScore) {
        textBestScore->gameObject().setActive(true);
        textBestScore->setText(std::to_string(bestScore));
    }
    if (imageTema) imageTema->gameObject().setActive(true);
    // Reaching the threshold is enough: with llindar() at 10, a best of 10 shows the full star and
    // 9 the empty one.
    if (imageEstrella) imageEstrella->setSprite(bestScore >= llindar() ? spriteEstrella : spriteEstrellaBuida);
}

}  // namespace letrario
