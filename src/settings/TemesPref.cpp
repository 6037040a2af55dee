/*
 * Stores what a list screen picked in Prefs for the game screen to read, with no copy in memory.
 * Each save overwrites the last pick, and a selection never made reads as 0, empty text or false.
 */
#include "settings/TemesPref.h"

#include "engine/Prefs.h"
#include "settings/PrefKeys.h"

namespace letrario {

void TemesPref::saveTema(int tema) { Prefs::setInt(PrefKeys::temaRoscos, tema); }
int TemesPref::getTema() { return Prefs::getInt(PrefKeys::temaRoscos, 0); }
// Both 16 and 0 come back from getTema() as 0; other themes pass unchanged.
void TemesPref::saveTemaRosco(int tema) { saveTema(tema == 16 ? 0 : tema); }
void TemesPref::saveRosco(int rosco) { Prefs::setInt(PrefKeys::rosco, rosco); }
int TemesPref::getRosco() { return Prefs::getInt(PrefKeys::rosco, 0); }
void TemesPref::saveLletra(int lletra) { Prefs::setInt(PrefKeys::lletra, lletra); }
int TemesPref::getLletra() { return Prefs::getInt(PrefKeys::lletra, 0); }
void TemesPref::saveLletras(const std::string& lletras) { Prefs::setString(PrefKeys::lletras, lletras); }
std::string TemesPref::getLletras() { return Prefs::getString(PrefKeys::lletras, ""); }
void TemesPref::saveTimeRosco(bool isTimeRosco) { Prefs::setInt(PrefKeys::isRoscoTime, isTimeRosco ? 1 : 0); }
bool TemesPref::isTimeRosco() { return Prefs::getInt(PrefKeys::isRoscoTime, 0) == 1; }

}  // namespace letrario
