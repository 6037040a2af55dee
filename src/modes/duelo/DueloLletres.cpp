/*
 * Leads from a level number to a letter number, and from there through the letter's text to a
 * question drawn from the database. Out-of-range input gives 0 or an empty text instead of an
 * error, and getPregunta() turns that 0 into a logged nullopt.
 */
#include "modes/duelo/DueloLletres.h"

#include "content/GameControlPrefs.h"
#include "content/QuerysBDD.h"
#include "content/VariablesTemes.h"
#include "engine/Logs.h"

namespace letrario {

int DueloLletres::getLletraNivell(int tema) {
    // Levels count from 1 and the stored list from 0, so level 1 reads entry 0.
    if (tema < 1 || tema > VariablesTemes::getTemesLenghtDueloStatic()) return 0;
    return VariablesTemes::getLletraDuelo(tema - 1);
}

std::string DueloLletres::getTextLletra(int lletra) {
    const auto& alphabet = GameControlPrefs::getLletres();
    if (lletra < 1 || lletra > static_cast<int>(alphabet.size())) return {};
    return alphabet[static_cast<size_t>(lletra - 1)];
}

int DueloLletres::getLletraBDD(int lletra) {
    const std::string text = getTextLletra(lletra);
    if (text.empty()) return 0;
    return GameControlPrefs::getNumLletraContingut(text);
}

std::optional<Voltamot> DueloLletres::getPregunta(int lletra) {
    const int numberInDatabase = getLletraBDD(lletra);
    if (numberInDatabase == 0) {
        Logs::error("Duelo: letter " + std::to_string(lletra) + " (\"" + getTextLletra(lletra) +
                    "\") is not in the alphabet of the " + QuerysBDD::getName() + " questions");
        return std::nullopt;
    }
    auto pregunta = QuerysBDD::GetQuestionDuelo(numberInDatabase);
    if (!pregunta) {
        Logs::error("Duelo: no question for the letter \"" + getTextLletra(lletra) + "\"");
        return std::nullopt;
    }
    // Replaces the database's number for the letter with the caller's, once the draw is done.
    pregunta->lletra = lletra;
    return pregunta;
}

}  // namespace letrario
