/*
 * Holds the state of one wheel tile and redraws it. CanvasGame is told of clicks by position,
 * while the setters change the flags and then call setShape, which derives the whole look from
 * them. A tile is open while neither esCorrecte nor esIncorrecte is set, and the setters ignore a
 * tile that is closed.
 */
#include "modes/rosco/LletraRosco.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "modes/rosco/CanvasGame.h"
#include "progress/GamePref.h"
#include "shell/ColorUtil.h"

namespace letrario {

void LletraRosco::declare(Fields& f) {
    f.component("button", b);
    f.component("image", image);
    f.component("textLletra", textLletra);
    f.object("marca", marca);
    f.component("imageMarca", imageMarca);
    f.sprite("spriteCorrecte", spriteCorrecte);
    f.sprite("spriteIncorrecte", spriteIncorrecte);
    f.object("anell", anell);
    f.action("click", [this] { click(); });
}

void LletraRosco::awake() {
    if (!b) b = gameObject().getComponent<Button>();
    if (!image) image = gameObject().getComponent<Image>();
}

void LletraRosco::start() {
    if (b) b->onClick().addListener([this] { click(); });
}

void LletraRosco::setPropietats(const Voltamot& question, int num, CanvasGame* game) {
    pregunta = question;
    numLletra = num;
    canvasGame = game;
}

void LletraRosco::setLletra(const std::string& lletra) {
    lletra_ = lletra;
    if (textLletra) textLletra->setText(lletra);
}

void LletraRosco::setShape() {
    // Right is tested first, then wrong, then selected, so a solved tile keeps its result colour
    // although esSeleccionada may still be true.
    const char* hex = esCorrecte ? COLOR_CORRECTE : esIncorrecte ? COLOR_INCORRECTE
                                                  : esSeleccionada ? COLOR_SELECCIONADA : COLOR_OBERTA;
    if (image) image->setColor(ColorUtil::hexToColor(hex));
    if (marca) marca->setActive(esCorrecte || esIncorrecte);
    if (imageMarca) {
        // An open tile gets the wrong-answer sprite here too, but its badge was switched off just
        // above.
        const std::string& sprite = esCorrecte ? spriteCorrecte : spriteIncorrecte;
        if (!sprite.empty()) imageMarca->setSprite(sprite);
    }
    // The ring needs an open tile as well, which is why closing a tile removes it without clearing
    // esSeleccionada.
    if (anell) anell->setActive(esSeleccionada && esSeleccionable());
}

void LletraRosco::setSeleccionada() {
    if (!esSeleccionable()) return;
    esSeleccionada = true;
    setShape();
}

void LletraRosco::setDeseleccionada() {
    if (!esSeleccionable()) return;
    esSeleccionada = false;
    setShape();
}

void LletraRosco::setCorrecte() {
    if (!esSeleccionable()) return;
    esCorrecte = true;
    setShape();
}

void LletraRosco::setIncorrecte() {
    // In the timed mode esIncorrecte stays set, and from then on this test turns away every later
    // change.
    if (!esSeleccionable()) return;
    esIncorrecte = true;
    setShape();
    if (!GamePref::isTimeRosco()) {
        // Without the clock a miss only flashes: the letter stays in play.
        esIncorrecte = false;
        // A second miss within the second restarts the wait; otherwise the first sequence would
        // end the new flash early. The flag is already cleared by now, so only the painted look is
        // still wrong, and any setShape call in between also ends the flash.
        stopSequences("flash");
        startSequence("flash").wait(1.0).then([this] { setShape(); });
    }
}

// The return value is the verdict on the text alone: a closed tile still answers true or false but
// keeps its state.
bool LletraRosco::esCorrect(const std::string& textJugador) {
    if (!pregunta.esCorrect(textJugador)) {
        setIncorrecte();
        return false;
    }
    if (esSeleccionable()) {
        esCorrecte = true;
        setShape();
    }
    return true;
}

void LletraRosco::click() {
    if (!esSeleccionable() || !canvasGame) return;
    canvasGame->buttonClickLletra(numLletra);
}

}  // namespace letrario
