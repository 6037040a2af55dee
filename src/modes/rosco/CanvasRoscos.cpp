/*
 * Fills the header of the rosco choice once, in awake, from the theme number held by TemesPref.
 * That number is 1-based, while the picture and name tables are read with tema - 1. Each of the
 * three widgets is optional, so a layout that leaves one out still gets the others.
 */
#include "modes/rosco/CanvasRoscos.h"

#include <string>

#include "content/GameControlPrefs.h"
#include "content/VariablesTemes.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Logs.h"
#include "engine/Text.h"
#include "localisation/Idioma.h"
#include "settings/TemesPref.h"

namespace letrario {

void CanvasRoscos::declare(Fields& f) {
    f.component("imageTema", imageTema);
    f.component("textTema", textTema);
    f.component("textEstrelles", textEstrelles);
}

// Asks for each rosco from 1 to ROSCOS_PER_TEMA in turn; with roscos 1 and 4 complete it returns
// 2, which awake shows as "2/5".
int CanvasRoscos::getEstrellesTema(int tema) {
    int stars = 0;
    for (int rosco = 1; rosco <= ROSCOS_PER_TEMA; ++rosco) stars += GameControlPrefs::esRoscoEstrella(tema, rosco) ? 1 : 0;
    return stars;
}

void CanvasRoscos::awake() {
    const int tema = TemesPref::getTema();
    if (imageTema) imageTema->setSprite(VariablesTemes::getImageTema(tema - 1));
    if (textTema) {
        // Guards the name lookup: with 10 names, themes 1 to 10 read entries 0 to 9, while 0 or 11
        // takes the last name.
        if (tema >= 1 && tema <= static_cast<int>(VariablesTemes::nameTemes.size())) {
            textTema->setText(Idioma::getText(VariablesTemes::nameTemes[static_cast<size_t>(tema - 1)]));
        } else {
            Logs::warn("CanvasRoscos: theme " + std::to_string(tema) + " has no name; showing the random theme's");
            textTema->setText(Idioma::getText(VariablesTemes::nameTemes.back()));
        }
    }
    if (textEstrelles) {
        textEstrelles->setText("<size=45>★</size> " + std::to_string(getEstrellesTema(tema)) + "/" +
                               std::to_string(ROSCOS_PER_TEMA));
    }
}

}  // namespace letrario
