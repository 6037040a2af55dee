#include "content/VariablesTemes.h"

#include <stdexcept>

#include "content/GameControlPrefs.h"
#include "localisation/Idioma.h"

namespace letrario {

const std::vector<std::string> VariablesTemes::nameTemes = {
    "tema_animales",   "tema_tecnologia", "tema_musica",      "tema_natura",
    "tema_deportes",   "tema_geografia",  "tema_personal",    "tema_gastronomia",
    "tema_astronomia", "tema_anatomia",   "tema_transporte",  "tema_matematicas",
    "tema_oficios",    "tema_adj_persona", "tema_supermercado", "tema_aleatorios"};

const std::vector<int> VariablesTemes::lletresDueloEN = {5,  20, 1,  15, 9,  14, 19, 8,  18, 4,  12, 3,  21,
                                                         13, 23, 6,  7,  25, 16, 2,  22, 11, 10, 24, 17, 26};
const std::vector<int> VariablesTemes::lletresDueloIT = {5,  18, 1,  9,  19, 13, 17, 20, 11, 14, 4,  3,
                                                         15, 12, 21, 16, 6,  2,  7,  8,  10, 22, 23, 24};
const std::vector<int> VariablesTemes::lletresDueloFR = lletresDueloIT;
const std::vector<int> VariablesTemes::lletresDueloES = {5,  1,  15, 19, 18, 13, 9,  4,  11, 3,  20, 21, 12,
                                                         16, 2,  7,  22, 24, 17, 8,  6,  25, 10, 14, 23};

const std::vector<std::string> VariablesTemes::lletresLetraES = {
    "AC", "AD", "AE", "AF", "AG", "AI", "AL", "AN", "AO", "AP", "AR", "AT", "EL", "EN", "ER", "GO",
    "IP", "LO", "NO", "OP", "OR", "AB", "AM", "AS", "AU", "BE", "BO", "BU", "CE", "CO", "DE", "DI",
    "DO", "EI", "EM", "EO", "EP", "ES", "ET", "EU", "IL", "IN", "IO", "IR", "IS", "LP", "LU", "MO",
    "NU", "OS", "OT", "OU", "RU", "CI", "CL", "CR", "FO", "GI", "GU", "IM", "LR", "PS", "RT", "CP",
    "FL", "FR", "GL", "IT", "LS", "MN", "MU", "PR", "PT", "RS", "LN", "SU"};

const std::vector<VariablesTemes::Ladder> VariablesTemes::nivellsEscaleraES = {
    {{"aapt", "aalpt", "aaelpt", "aaelnpt", "aaelnprt", "aaeelnprt"}},  // 1
    {{"deop", "deopr", "denopr", "adenopr", "aadenopr", "aadelnopr"}},  // 2
    {{"ilno", "ilnor", "ailnor", "ailmnor", "ailmnort", "ailmnoprt"}},  // 3
    {{"", "", "", "", "", "aacfinoor"}},  // 4
    {{"", "", "", "", "", "acilmorsu"}},  // 5
    {{"", "", "", "", "", "aceeorrrt"}},  // 6
    {{"", "", "", "", "", "aacdorrst"}},  // 7
    {{"", "", "", "", "", "aadegnrrs"}},  // 8
    {{"", "", "", "", "", "aacelnrst"}},  // 9
    {{"", "", "", "", "", "aacilnrtu"}},  // 10
    {{"", "", "", "", "", "aceiorsst"}},  // 11
    {{"", "", "", "", "", "acdeoorrt"}},  // 12
    {{"", "", "", "", "", "aceinnort"}},  // 13
    {{"", "", "", "", "", "acdeilort"}},  // 14
    {{"", "", "", "", "", "acceinorr"}},  // 15
    {{"", "", "", "", "", "aeilnortv"}},  // 16
    {{"", "", "", "", "", "aacdemrrs"}},  // 17
    {{"", "", "", "", "", "acceenort"}},  // 18
    {{"", "", "", "", "", "aeilmoprt"}},  // 19
    {{"", "", "", "", "", "aadioprrs"}},  // 20
    {{"", "", "", "", "", "aacehlmor"}},  // 21
    {{"", "", "", "", "", "aaeiilrst"}},  // 22
    {{"", "", "", "", "", "aaceimnor"}},  // 23
    {{"", "", "", "", "", "aceillmor"}},  // 24
    {{"", "", "", "", "", "aacdelrsv"}},  // 25
    {{"", "", "", "", "", "aegilmnot"}},  // 26
    {{"", "", "", "", "", "aaclmoprr"}},  // 27
    {{"", "", "", "", "", "aceginost"}},  // 28
    {{"", "", "", "", "", "aadoprrst"}},  // 29
    {{"", "", "", "", "", "aceiopprt"}},  // 30
    {{"", "", "", "", "", "aeginorst"}},  // 31
    {{"", "", "", "", "", "aegillnor"}},  // 32
    {{"", "", "", "", "", "acegimnor"}},  // 33
    {{"", "", "", "", "", "aeejorrtt"}},  // 34
    {{"", "", "", "", "", "bellmnoor"}},  // 35
    {{"", "", "", "", "", "accenorrt"}},  // 36
    {{"", "", "", "", "", "aceinoprt"}},  // 37
    {{"", "", "", "", "", "aceilorrt"}},  // 38
    {{"", "", "", "", "", "aabeilort"}},  // 39
    {{"", "", "", "", "", "acceiilnr"}},  // 40
    {{"", "", "", "", "", "aceeilnrt"}},  // 41
    {{"", "", "", "", "", "aadgilnru"}},  // 42
    {{"", "", "", "", "", "aadilmnor"}},  // 43
    {{"", "", "", "", "", "aceimnost"}},  // 44
    {{"", "", "", "", "", "aaddeinor"}},  // 45
    {{"", "", "", "", "", "eeginorrt"}},  // 46
    {{"", "", "", "", "", "cefimnoru"}},  // 47
    {{"", "", "", "", "", "eimnoorst"}},  // 48
    {{"", "", "", "", "", "aaeiloort"}},  // 49
    {{"", "", "", "", "", "aacenorst"}},  // 50
    {{"", "", "", "", "", "acdeioprv"}},  // 51
    {{"", "", "", "", "", "agiinostu"}},  // 52
    {{"", "", "", "", "", "deeinorst"}},  // 53
    {{"", "", "", "", "", "aadilmnno"}},  // 54
    {{"", "", "", "", "", "acennortu"}},  // 55
    {{"", "", "", "", "", "aabcfiost"}},  // 56
    {{"", "", "", "", "", "acceinors"}},  // 57
    {{"", "", "", "", "", "ceinooprs"}},  // 58
    {{"", "", "", "", "", "eiinnorsv"}},  // 59
    {{"", "", "", "", "", "aceeiorrt"}},  // 60
    {{"", "", "", "", "", "abdgiorru"}},  // 61
    {{"", "", "", "", "", "adeegnorr"}},  // 62
    {{"", "", "", "", "", "aagilmnor"}},  // 63
    {{"", "", "", "", "", "aceenrstu"}},  // 64
    {{"", "", "", "", "", "aacdeirrt"}},  // 65
    {{"", "", "", "", "", "acenorrsv"}},  // 66
    {{"", "", "", "", "", "aaeilmnrt"}},  // 67
    {{"", "", "", "", "", "deimoprsu"}},  // 68
    {{"", "", "", "", "", "aciinorst"}},  // 69
    {{"", "", "", "", "", "aeoprrstt"}},  // 70
    {{"", "", "", "", "", "aaegiirrt"}},  // 71
    {{"", "", "", "", "", "aabdilmno"}},  // 72
    {{"", "", "", "", "", "ceeilorst"}},  // 73
    {{"", "", "", "", "", "acfinorrt"}},  // 74
    {{"", "", "", "", "", "adilmorsu"}},  // 75
    {{"", "", "", "", "", "abeilnort"}},  // 76
    {{"", "", "", "", "", "aacdenrtu"}},  // 77
    {{"", "", "", "", "", "aaabloprt"}},  // 78
    {{"", "", "", "", "", "abdeiilrt"}},  // 79
    {{"", "", "", "", "", "aaceimrst"}},  // 80
    {{"", "", "", "", "", "abcilnoop"}},  // 81
    {{"", "", "", "", "", "aceimnoor"}},  // 82
    {{"", "", "", "", "", "aclnorstu"}},  // 83
    {{"", "", "", "", "", "aaceelrrt"}},  // 84
    {{"", "", "", "", "", "abcehillr"}},  // 85
    {{"", "", "", "", "", "acilortuv"}},  // 86
    {{"", "", "", "", "", "aaelnoprt"}},  // 87
    {{"", "", "", "", "", "aaccinort"}},  // 88
    {{"", "", "", "", "", "aaeilmnrt"}},  // 89
    {{"", "", "", "", "", "deeinoprs"}},  // 90
    {{"", "", "", "", "", "aacdemopr"}},  // 91
    {{"", "", "", "", "", "aceiinort"}},  // 92
    {{"", "", "", "", "", "aaacdells"}},  // 93
    {{"", "", "", "", "", "aabcorstt"}},  // 94
    {{"", "", "", "", "", "abeillort"}},  // 95
    {{"", "", "", "", "", "acdenorsu"}},  // 96
    {{"", "", "", "", "", "aciiloopt"}},  // 97
    {{"", "", "", "", "", "aaccdehor"}},  // 98
    {{"", "", "", "", "", "abinoorrt"}},  // 99
    {{"", "", "", "", "", "aceilmnoo"}},  // 100
    {{"", "", "", "", "", "aacdnoorr"}},  // 101
    {{"", "", "", "", "", "aaeinprst"}},  // 102
    {{"", "", "", "", "", "acdeloorr"}},  // 103
    {{"", "", "", "", "", "aacderrru"}},  // 104
    {{"", "", "", "", "", "aceillors"}},  // 105
    {{"", "", "", "", "", "cdeeloort"}},  // 106
    {{"", "", "", "", "", "abeeinrst"}},  // 107
    {{"", "", "", "", "", "ceennortu"}},  // 108
    {{"", "", "", "", "", "aaabdorrs"}},  // 109
    {{"", "", "", "", "", "aabeoqrtu"}},  // 110
    {{"", "", "", "", "", "aademnort"}},  // 111
    {{"", "", "", "", "", "aceenorst"}},  // 112
    {{"", "", "", "", "", "aacdeelor"}},  // 113
    {{"", "", "", "", "", "cceinoort"}},  // 114
    {{"", "", "", "", "", "adeeiorst"}},  // 115
    {{"", "", "", "", "", "aacdeirrt"}},  // 116
    {{"", "", "", "", "", "aeinoprsv"}},  // 117
    {{"", "", "", "", "", "acimnostu"}},  // 118
    {{"", "", "", "", "", "adeioprst"}},  // 119
    {{"", "", "", "", "", "aacenrrst"}},  // 120
    {{"", "", "", "", "", "aadillmor"}},  // 121
    {{"", "", "", "", "", "abciinort"}},  // 122
    {{"", "", "", "", "", "aeeilrstv"}},  // 123
    {{"", "", "", "", "", "aaaclorrr"}},  // 124
    {{"", "", "", "", "", "aefnnorrt"}},  // 125
    {{"", "", "", "", "", "aaaegmnrr"}},  // 126
    {{"", "", "", "", "", "aciloprtu"}},  // 127
    {{"", "", "", "", "", "aacdimnor"}},  // 128
    {{"", "", "", "", "", "acfimnorr"}},  // 129
    {{"", "", "", "", "", "aeeoprrst"}},  // 130
    {{"", "", "", "", "", "aadeorrst"}},  // 131
    {{"", "", "", "", "", "ceeinoprt"}},  // 132
    {{"", "", "", "", "", "aeeimnrst"}},  // 133
    {{"", "", "", "", "", "aeilmostt"}},  // 134
    {{"", "", "", "", "", "aceeinors"}},  // 135
    {{"", "", "", "", "", "aacejnors"}},  // 136
    {{"", "", "", "", "", "aaenoprst"}},  // 137
    {{"", "", "", "", "", "aacgilort"}},  // 138
    {{"", "", "", "", "", "acemnoprs"}},  // 139
    {{"", "", "", "", "", "aacchmrsu"}},  // 140
    {{"", "", "", "", "", "acelmoprt"}},  // 141
    {{"", "", "", "", "", "aadfioort"}},  // 142
    {{"", "", "", "", "", "aabenortz"}},  // 143
    {{"", "", "", "", "", "abceorrtu"}},  // 144
    {{"", "", "", "", "", "acceelort"}},  // 145
    {{"", "", "", "", "", "acilooprs"}},  // 146
    {{"", "", "", "", "", "aabeinrrt"}},  // 147
    {{"", "", "", "", "", "aacdelort"}},  // 148
    {{"", "", "", "", "", "aabchiort"}},  // 149
    {{"", "", "", "", "", "accdeiost"}},  // 150
    {{"", "", "", "", "", "addeeinrt"}},  // 151
    {{"", "", "", "", "", "aaabcelnr"}},  // 152
    {{"", "", "", "", "", "aaeiimrst"}},  // 153
    {{"aors", "aorsñ", "aeorsñ", "aeiorsñ", "aeilorsñ", "abeilorsñ"}},  // 154
    {{"", "", "", "", "", "aceeimnor"}},  // 155
    {{"", "", "", "", "", "aaacdoruz"}},  // 156
    {{"", "", "", "", "", "acdeorrtu"}},  // 157
    {{"", "", "", "", "", "aacimnooz"}},  // 158
    {{"aerr", "aerrt", "aerrst", "aeirrst", "adeirrst", "aadeirrst"}},  // 159
    {{"afir", "aafir", "aafirt", "aafirrt", "aacfirrt", "aacfiirrt"}},  // 160
};

int VariablesTemes::getTemesLenghtStatic(const std::string& idioma) {
    if (idioma == Idioma::SPANISH) return 16;
    if (idioma == Idioma::FRENCH) return 5;
    return 4;
}

int VariablesTemes::getTemesLenghtStatic() { return getTemesLenghtStatic(Idioma::getIdioma()); }

std::string VariablesTemes::getImageTema(int tema) {
    if (tema < 0 || tema >= static_cast<int>(nameTemes.size())) tema = 15;
    return "theme_" + nameTemes[tema].substr(5);
}

const std::vector<int>& VariablesTemes::getLletresDuelo(const std::string& idioma) {
    if (idioma == Idioma::ENGLISH) return lletresDueloEN;
    if (idioma == Idioma::FRENCH) return lletresDueloFR;
    if (idioma == Idioma::ITALIAN) return lletresDueloIT;
    return lletresDueloES;
}

const std::vector<int>& VariablesTemes::getLletresDuelo() { return getLletresDuelo(Idioma::getIdioma()); }

int VariablesTemes::getTemesLenghtDueloStatic() { return static_cast<int>(getLletresDuelo().size()); }

int VariablesTemes::getLletraDuelo(int pos) { return getLletresDuelo().at(static_cast<size_t>(pos)); }

std::string VariablesTemes::getLletraDueloString(int pos) {
    return GameControlPrefs::getLletres().at(static_cast<size_t>(getLletraDuelo(pos) - 1));
}

int VariablesTemes::getTemesLenghtLetraStatic() { return static_cast<int>(lletresLetraES.size()); }

std::string VariablesTemes::getLletrasLetra(int pos) { return lletresLetraES.at(static_cast<size_t>(pos)); }

int VariablesTemes::getTemesLenghtEscaleraStatic() { return static_cast<int>(nivellsEscaleraES.size()); }

const VariablesTemes::Ladder& VariablesTemes::getNivellEscalera(int pos) {
    return nivellsEscaleraES.at(static_cast<size_t>(pos));
}

}  // namespace letrario
