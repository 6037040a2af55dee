/*
 * Dresses a rosco button from the stored progress and opens the game on a click. Enabling the
 * object refreshes its look: the progress through setCorrecteTantXCent, the random rosco's own
 * dress, or just a label on the results screen. A click reaches the static openRosco, which writes
 * the number to TemesPref before changing scene, since the scene is opened by name alone.
 */
#include "modes/rosco/ButtonRoscoPref.h"

#include "content/GameControlPrefs.h"
#include "content/VariablesTemes.h"
#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "settings/TemesPref.h"
#include "shell/ColorUtil.h"
#include "shell/SceneManagerQuira.h"

namespace letrario {

void ButtonRoscoPref::declare(Fields& f) {
    f.component("imageTema", imageTema);
    f.component("imageStar", imageStar);
    f.sprite("spriteAleatori", spriteAleatori);
    f.component("textCorrectes", textCorrectes);
    f.component("textRosco", textRosco);
    f.object("gameObjectLoading", gameObjectLoading);
    f.component("loadingBar", loadingBar);
    f.integer("rosco", rosco);
    f.boolean("isFinish", isFinish);
    f.component("button", button);
    f.action("openRosco", [this] { openRosco(); });
}

void ButtonRoscoPref::onEnable() {
    if (imageTema) imageTema->setSprite(VariablesTemes::getImageTema(TemesPref::getTema() - 1));
    if (isFinish) {
        // The number comes from TemesPref here, not from the rosco field. The progress is left to
        // CanvasFinish, which calls setCorrecteTantXCent itself.
        const int played = TemesPref::getRosco();
        if (textRosco) textRosco->setText(played == 0 ? "∞" : std::to_string(played));
        return;
    }
    setCorrecteTantXCent(GameControlPrefs::getParaulesCorrectes(TemesPref::getTema(), rosco));
    if (textRosco) textRosco->setText(std::to_string(rosco));
    // Has to come last: the two calls above may show the count, hide the star and write "0", all
    // of which the random rosco replaces.
    if (rosco == 0) dressAleatori();
}

void ButtonRoscoPref::start() {
    if (isFinish) return;
    if (!button) button = gameObject().getComponent<Button>();
    if (button) button->onClick().addListener([this] { openRosco(); });
}

void ButtonRoscoPref::setCorrecteTantXCent(int correctes) {
    const int l = GameControlPrefs::getNumLletresRosco();
    Logs::info("setCorrecteTantXCent " + std::to_string(correctes) + " " + std::to_string(l));
    // Only an exact match earns the star. The bar is hidden in that case, so its fill is left as
    // it was.
    if (correctes == l) {
        if (textCorrectes) textCorrectes->gameObject().setActive(false);
        if (gameObjectLoading) gameObjectLoading->setActive(false);
        if (imageStar) imageStar->gameObject().setActive(true);
        return;
    }
    // With 20 of 25 letters the bar fills to 0.8. The zero test covers a wheel length of 0 with a
    // count other than 0, as equal values have already returned.
    if (loadingBar) loadingBar->setFillAmount(l > 0 ? static_cast<float>(correctes) / static_cast<float>(l) : 0.0f);
    if (textCorrectes) {
        textCorrectes->gameObject().setActive(true);
        textCorrectes->setText(std::to_string(correctes) + "/" + std::to_string(l));
    }
    if (gameObjectLoading) gameObjectLoading->setActive(true);
    if (imageStar) imageStar->gameObject().setActive(false);
}

void ButtonRoscoPref::dressAleatori() {
    if (imageStar) {
        imageStar->gameObject().setActive(true);
        if (!spriteAleatori.empty()) imageStar->setSprite(spriteAleatori);
        imageStar->setColor(ColorUtil::hexToColor(COLOR_ALEATORI));
    }
    if (textCorrectes) textCorrectes->gameObject().setActive(false);
    if (gameObjectLoading) gameObjectLoading->setActive(false);
    if (textRosco) textRosco->setText("∞");
}

void ButtonRoscoPref::openRosco() {
    // The operation is also bound by name in declare, so leaving out the listener in start is not
    // enough to keep the results button inert.
    if (!isFinish) openRosco(rosco);
}

void ButtonRoscoPref::openRosco(int rosco) {
    Logs::info("rosco " + std::to_string(rosco));
    TemesPref::saveRosco(rosco);
    SceneManagerQuira::openSceneStatic("RoscoGameScene");
}

}  // namespace letrario
