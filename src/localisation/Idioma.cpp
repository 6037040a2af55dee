#include "localisation/Idioma.h"

#include "engine/DeviceLocale.h"
#include "engine/Prefs.h"

namespace letrario {

std::string Idioma::getIdioma() { return Prefs::getString(IDIOMA, ENGLISH); }

bool Idioma::isSavedIdioma() { return Prefs::hasKey(IDIOMA); }

void Idioma::saveIdioma(const std::string& idioma) { Prefs::setString(IDIOMA, idioma); }

std::string Idioma::codeForDeviceLanguage(const std::string& deviceLanguage) {
    if (deviceLanguage == ENGLISH) return ENGLISH;
    if (deviceLanguage == FRENCH) return FRENCH;
    return SPANISH;
}

void Idioma::saveIdioma() { saveIdioma(codeForDeviceLanguage(DeviceLocale::language())); }

}  // namespace letrario
