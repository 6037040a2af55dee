#include "content/GameControlPrefs.h"

#include "localisation/Idioma.h"

namespace letrario {

const std::vector<std::string> GameControlPrefs::lletresEN = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};
const std::vector<std::string> GameControlPrefs::lletresIT = {"A", "B", "C", "D", "E", "F", "G", "H",
                                                              "I", "J", "L", "M", "N", "O", "P", "Q",
                                                              "R", "S", "T", "U", "V", "X", "Y", "Z"};
const std::vector<std::string> GameControlPrefs::lletresFR = lletresIT;
const std::vector<std::string> GameControlPrefs::lletresES = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                              "J", "L", "M", "N", "Ñ", "O", "P", "Q", "R",
                                                              "S", "T", "U", "V", "X", "Y", "Z"};

const std::vector<std::string>& GameControlPrefs::getLletres(const std::string& idioma) {
    if (idioma == Idioma::FRENCH) return lletresFR;
    if (idioma == Idioma::ENGLISH) return lletresEN;
    if (idioma == Idioma::ITALIAN) return lletresIT;
    return lletresES;
}

const std::vector<std::string>& GameControlPrefs::getLletres() { return getLletres(Idioma::getIdioma()); }

int GameControlPrefs::getNumLletres() { return static_cast<int>(getLletres().size()); }

}  // namespace letrario
