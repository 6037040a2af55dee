/*
 * Keeps the current theme, rosco, letter and letters in Prefs, so a choice outlives the code that
 * made it; numbers never saved read 0 and the letters read as empty text.
 */
#include "progress/TemesPref.h"

#include "engine/Prefs.h"
#include "progress/PrefKeys.h"

namespace letrario {

void TemesPref::saveTema(int tema) { Prefs::setInt(PrefKeys::temaRoscos, tema); }
int TemesPref::getTema() { return Prefs::getInt(PrefKeys::temaRoscos, 0); }
// 16 is stored as 0 and so can't be told from theme 0 afterwards; 5 stays 5.
void TemesPref::saveTemaRosco(int tema) { saveTema(tema == 16 ? 0 : tema); }
void TemesPref::saveRosco(int rosco) { Prefs::setInt(PrefKeys::rosco, rosco); }
int TemesPref::getRosco() { return Prefs::getInt(PrefKeys::rosco, 0); }
void TemesPref::saveLletra(int lletra) { Prefs::setInt(PrefKeys::lletra, lletra); }
int TemesPref::getLletra() { return Prefs::getInt(PrefKeys::lletra, 0); }
void TemesPref::saveLletras(const std::string& lletras) { Prefs::setString(PrefKeys::lletras, lletras); }
std::string TemesPref::getLletras() { return Prefs::getString(PrefKeys::lletras, ""); }

}  // namespace letrario
