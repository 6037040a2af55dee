/*
 * Paints one answer line from values handed in by the caller. It keeps no record of the result, so
 * a reused line must be given all its values again through setResposta.
 */
#include "modes/rosco/FilaResposta.h"

#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace letrario {

void FilaResposta::declare(Fields& f) {
    f.component("textLletra", textLletra);
    f.component("textParaula", textParaula);
    f.component("imageLletra", imageLletra);
    f.component("imageMarca", imageMarca);
    f.sprite("spriteCorrecte", spriteCorrecte);
    f.sprite("spriteIncorrecte", spriteIncorrecte);
    f.sprite("spriteSenseResposta", spriteSenseResposta);
    f.color("colorCorrecte", colorCorrecte);
    f.color("colorIncorrecte", colorIncorrecte);
    f.color("colorSenseResposta", colorSenseResposta);
}

void FilaResposta::setResposta(const std::string& lletra, const std::string& paraula, bool correcte, bool incorrecte) {
    if (textLletra) textLletra->setText(lletra);
    if (textParaula) textParaula->setText(paraula);
    // The two flags give three states: correcte wins even if both are set, and with neither set
    // the line counts as unanswered. The sprite below follows the same order, so tint and mark
    // agree.
    const Color& c = correcte ? colorCorrecte : incorrecte ? colorIncorrecte : colorSenseResposta;
    if (imageLletra) imageLletra->setColor(c);
    if (imageMarca) {
        const std::string& sprite = correcte ? spriteCorrecte : incorrecte ? spriteIncorrecte : spriteSenseResposta;
        imageMarca->setSprite(sprite);
        imageMarca->setColor(c);
    }
}

}  // namespace letrario
