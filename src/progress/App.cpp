/*
 * Does the first-run work in two steps, onCreate for logging and language and onStart for the
 * flags and coins, with stored integers deciding what is still to be done.
 */
#include "progress/App.h"

#include "coins/CoinsHelper.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "localisation/Idioma.h"
#include "settings/PrefKeys.h"

namespace letrario {

void App::onCreate(bool isDebugQuira) {
    Logs::isDebug = isDebugQuira || Logs::debugAsked;
    // A language already saved is left as it is.
    if (!Idioma::isSavedIdioma()) Idioma::saveIdioma();
}

void App::onStart() {
    if (isFirstTime()) saveFirstTime(false);
    // Tested apart from the first-start flag, so coins not yet marked as given are granted even on
    // a later start.
    if (isFirstCoins()) {
        saveFirstCoins(false);
        CoinsHelper::upCoins(kFirstRunCoins);
    }
}

// "isFirstTime1" reads 0 until the first start has been seen; saveFirstTime(false) marks it seen.
bool App::isFirstTime() { return Prefs::getInt(PrefKeys::isFirstTime, 0) == 0; }
void App::saveFirstTime(bool b) { Prefs::setInt(PrefKeys::isFirstTime, b ? 0 : 1); }
// Stored inverted like the flag above: a missing entry or 0 means the coins are still due, 1 that
// they were given.
bool App::isFirstCoins() { return Prefs::getInt(PrefKeys::firstTimeCoins, 0) == 0; }
void App::saveFirstCoins(bool b) { Prefs::setInt(PrefKeys::firstTimeCoins, b ? 0 : 1); }

}  // namespace letrario
