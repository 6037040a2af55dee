/*
 * Holds the fixed tables the game modes draw from and the lookups that read them by position.
 * Duelo goes from a language to an order of letter numbers, and from a number to a written letter
 * through the list in GameControlPrefs. Theme counts also depend on the language, while the Letra
 * pairs and Escalera ladders are one Spanish table each, whatever language is set. Overloads
 * without a language ask Idioma on every call and keep nothing. The tables are constant once
 * built, so callers share only the current language.
 */
#include "content/VariablesTemes.h"

#include <stdexcept>

#include "content/GameControlPrefs.h"
#include "localisation/Idioma.h"

namespace letrario {

// Indexed from 0 by theme number, so the order is part of the data: inserting a name in the middle
// would give every later theme another name and image. Each name starts with the five characters
// "tema_", which getImageTema cuts off by length. The last entry, index 15, is also the fallback
// for theme numbers out of range, so a new name added after it calls for a look at that fallback
// and at the 16 in getTemesLenghtStatic.
const std::vector<std::string> VariablesTemes::nameTemes = {
    "tema_animales",   "tema_tecnologia", "tema_musica",      "tema_natura",
    "tema_deportes",   "tema_geografia",  "tema_personal",    "tema_gastronomia",
    "tema_astronomia", "tema_anatomia",   "tema_transporte",  "tema_matematicas",
    "tema_oficios",    "tema_adj_persona", "tema_supermercado", "tema_aleatorios"};

// Each Duelo table lists letter numbers counted from 1, not letters, in the order the positions of
// the mode follow. This one runs through 1 to 26 once each, starting with the commonest letters of
// English: 5, 20, 1 are E, T, A. A repeated number would bring a letter up twice, and a number
// beyond the language's letter list would make getLletraDueloString throw.
const std::vector<int> VariablesTemes::lletresDueloEN = {5,  20, 1,  15, 9,  14, 19, 8,  18, 4,  12, 3,  21,
                                                         13, 23, 6,  7,  25, 16, 2,  22, 11, 10, 24, 17, 26};
// Covers 1 to 24 once each, so it needs a letter list of at least 24 entries. The numbers are
// positions in that list and not in the 26-letter alphabet, so they can't be compared with those
// of the English table.
const std::vector<int> VariablesTemes::lletresDueloIT = {5,  18, 1,  9,  19, 13, 17, 20, 11, 14, 4,  3,
                                                         15, 12, 21, 16, 6,  2,  7,  8,  10, 22, 23, 24};
// A separate copy of the Italian order, not an alias. It must stay below lletresDueloIT: objects
// in one source file are built from top to bottom, and a copy placed above would read a vector
// that does not exist yet.
const std::vector<int> VariablesTemes::lletresDueloFR = lletresDueloIT;
// Covers 1 to 25 once each. It also serves Catalan and any language without a table of its own, so
// a change here reaches further than Spanish.
const std::vector<int> VariablesTemes::lletresDueloES = {5,  1,  15, 19, 18, 13, 9,  4,  11, 3,  20, 21, 12,
                                                         16, 2,  7,  22, 24, 17, 8,  6,  25, 10, 14, 23};

// 76 different pairs, each with its two letters in alphabetical order, so "AC" is listed and "CA"
// is not. A pair asks for both letters anywhere in a word, not side by side: "casa" has the sorted
// key "aacs" and fits AC as well as AS. Pairs are reached by position, so reordering the rows
// changes what a given position means, and with it the table order promised for
// QuestionSources::letraCells.
const std::vector<std::string> VariablesTemes::lletresLetraES = {
    "AC", "AD", "AE", "AF", "AG", "AI", "AL", "AN", "AO", "AP", "AR", "AT", "EL", "EN", "ER", "GO",
    "IP", "LO", "NO", "OP", "OR", "AB", "AM", "AS", "AU", "BE", "BO", "BU", "CE", "CO", "DE", "DI",
    "DO", "EI", "EM", "EO", "EP", "ES", "ET", "EU", "IL", "IN", "IO", "IR", "IS", "LP", "LU", "MO",
    "NU", "OS", "OT", "OU", "RU", "CI", "CL", "CR", "FO", "GI", "GU", "IM", "LR", "PS", "RT", "CP",
    "FL", "FR", "GL", "IT", "LS", "MN", "MU", "PR", "PT", "RS", "LN", "SU"};

// 160 ladders of six rungs, from 4 letters up to 9. Each rung is a sorted letter key, the form
// pordreOf describes, so "tapa" and "pata" both match "aapt". Each next rung keeps all the letters
// and adds one, put in its sorted place: aapt, +l aalpt, +e aaelpt, +n aaelnpt, +r aaelnprt, +e
// aaeelnprt. Sorting is by character code, so ñ comes last, and "aorsñ" is five letters but six
// bytes in UTF-8. Many ladders share their first rungs (5 and 7 both start at "aors"), so a short
// key doesn't identify one. The number after a row is its position plus one.
const std::vector<VariablesTemes::Ladder> VariablesTemes::nivellsEscaleraES = {
    {{"aapt", "aalpt", "aaelpt", "aaelnpt", "aaelnprt", "aaeelnprt"}},  // 1
    {{"deop", "deopr", "denopr", "adenopr", "aadenopr", "aadelnopr"}},  // 2
    {{"ilno", "ilnor", "ailnor", "ailmnor", "ailmnort", "ailmnoprt"}},  // 3
    {{"afir", "acfir", "aacfir", "aacfinr", "aacfinor", "aacfinoor"}},  // 4
    {{"aors", "acors", "acorsu", "aciorsu", "acimorsu", "acilmorsu"}},  // 5
    {{"aert", "acert", "acerrt", "aceerrt", "aceeorrt", "aceeorrrt"}},  // 6
    {{"aors", "aorst", "acorst", "aacorst", "aacdorst", "aacdorrst"}},  // 7
    {{"aanr", "aaenr", "aaenrs", "aadenrs", "aadegnrs", "aadegnrrs"}},  // 8
    {{"aert", "aelrt", "acelrt", "acelnrt", "aacelnrt", "aacelnrst"}},  // 9
    {{"artu", "anrtu", "ainrtu", "acinrtu", "aacinrtu", "aacilnrtu"}},  // 10
    {{"ceor", "ceort", "ceiort", "ceiorst", "aceiorst", "aceiorsst"}},  // 11
    {{"ceor", "cdeor", "cdeorr", "acdeorr", "acdeorrt", "acdeoorrt"}},  // 12
    {{"acen", "acenr", "acenor", "acenort", "aceinort", "aceinnort"}},  // 13
    {{"aert", "aelrt", "aeilrt", "aeilort", "adeilort", "acdeilort"}},  // 14
    {{"acor", "aceor", "acenor", "accenor", "acceinor", "acceinorr"}},  // 15
    {{"aelt", "aelrt", "aeilrt", "aeilnrt", "aeilnort", "aeilnortv"}},  // 16
    {{"aaer", "aaemr", "aademr", "aademrr", "aademrrs", "aacdemrrs"}},  // 17
    {{"enrt", "enort", "cenort", "acenort", "accenort", "acceenort"}},  // 18
    {{"alot", "alopt", "aelopt", "aeloprt", "aelmoprt", "aeilmoprt"}},  // 19
    {{"aapr", "aadpr", "aadipr", "aadiopr", "aadioprs", "aadioprrs"}},  // 20
    {{"aclo", "aclor", "acelor", "acelmor", "aacelmor", "aacehlmor"}},  // 21
    {{"erst", "aerst", "aelrst", "aeilrst", "aaeilrst", "aaeiilrst"}},  // 22
    {{"amno", "aimno", "acimno", "aceimno", "aceimnor", "aaceimnor"}},  // 23
    {{"allo", "acllo", "acllor", "acillor", "acillmor", "aceillmor"}},  // 24
    {{"aaer", "aacer", "aacder", "aacdelr", "aacdelrs", "aacdelrsv"}},  // 25
    {{"elno", "elnot", "elmnot", "aelmnot", "aeilmnot", "aegilmnot"}},  // 26
    {{"amor", "acmor", "acmopr", "acmoprr", "aacmoprr", "aaclmoprr"}},  // 27
    {{"cein", "ceint", "ceinot", "ceinost", "aceinost", "aceginost"}},  // 28
    {{"aors", "aaors", "aadors", "aadoprs", "aadoprrs", "aadoprrst"}},  // 29
    {{"acor", "acort", "aciort", "aceiort", "aceioprt", "aceiopprt"}},  // 30
    {{"aors", "aorst", "aeorst", "aenorst", "aegnorst", "aeginorst"}},  // 31
    {{"enor", "einor", "eginor", "aeginor", "aegilnor", "aegillnor"}},  // 32
    {{"enor", "einor", "eginor", "aeginor", "aegimnor", "acegimnor"}},  // 33
    {{"ajor", "aejor", "aejort", "aeejort", "aeejortt", "aeejorrtt"}},  // 34
    {{"beor", "belor", "beloor", "belloor", "bellmoor", "bellmnoor"}},  // 35
    {{"enrt", "enort", "cenort", "acenort", "accenort", "accenorrt"}},  // 36
    {{"acen", "acenr", "acenor", "acenort", "aceinort", "aceinoprt"}},  // 37
    {{"acor", "acort", "acorrt", "aciorrt", "aceiorrt", "aceilorrt"}},  // 38
    {{"beor", "belor", "abelor", "abeilor", "aabeilor", "aabeilort"}},  // 39
    {{"acer", "accer", "accenr", "acceinr", "acceilnr", "acceiilnr"}},  // 40
    {{"aeir", "aeinr", "aeilnr", "aceilnr", "aceeilnr", "aceeilnrt"}},  // 41
    {{"agil", "agilu", "aagilu", "aagilnu", "aadgilnu", "aadgilnru"}},  // 42
    {{"amno", "aimno", "adimno", "adilmno", "aadilmno", "aadilmnor"}},  // 43
    {{"cein", "ceint", "ceinot", "ceinost", "aceinost", "aceimnost"}},  // 44
    {{"ddeo", "ddeno", "addeno", "addenor", "aaddenor", "aaddeinor"}},  // 45
    {{"enrt", "enort", "eenort", "eenorrt", "eeinorrt", "eeginorrt"}},  // 46
    {{"enor", "efnor", "efinor", "efimnor", "efimnoru", "cefimnoru"}},  // 47
    {{"enrt", "enort", "einort", "eimnort", "eimnoort", "eimnoorst"}},  // 48
    {{"aert", "aelrt", "aeilrt", "aeilort", "aeiloort", "aaeiloort"}},  // 49
    {{"aors", "aorst", "aeorst", "aenorst", "aaenorst", "aacenorst"}},  // 50
    {{"aepr", "adepr", "adeipr", "adeiopr", "acdeiopr", "acdeioprv"}},  // 51
    {{"agot", "agnot", "aginot", "aginotu", "aginostu", "agiinostu"}},  // 52
    {{"enrt", "enort", "eenort", "deenort", "deenorst", "deeinorst"}},  // 53
    {{"amno", "aimno", "adimno", "adilmno", "aadilmno", "aadilmnno"}},  // 54
    {{"enrt", "enort", "cenort", "acenort", "acenortu", "acennortu"}},  // 55
    {{"abco", "aabco", "aabcot", "aabcost", "aabciost", "aabcilost"}},  // 56
    {{"acor", "aceor", "acenor", "accenor", "acceinor", "acceinors"}},  // 57
    {{"cein", "ceins", "ceinos", "ceinors", "ceinoors", "ceinooprs"}},  // 58
    {{"enor", "einor", "einorv", "einorsv", "eiinorsv", "eiinnorsv"}},  // 59
    {{"acor", "acort", "acorrt", "aciorrt", "aceiorrt", "aceeiorrt"}},  // 60
    {{"abor", "aborr", "abiorr", "abdiorr", "abdiorru", "abdgiorru"}},  // 61
    {{"dnor", "adnor", "adgnor", "adegnor", "adegnorr", "adeegnorr"}},  // 62
    {{"agil", "agilr", "agilor", "agilmor", "agilmnor", "aagilmnor"}},  // 63
    {{"acen", "acenr", "acenrs", "aceenrs", "aceenrst", "aceenrstu"}},  // 64
    {{"airt", "airrt", "aeirrt", "aaeirrt", "aaceirrt", "aacdeirrt"}},  // 65
    {{"acor", "aceor", "acenor", "acenors", "acenorsv", "acenorrsv"}},  // 66
    {{"aanr", "aaenr", "aaemnr", "aaemnrt", "aaelmnrt", "aaeilmnrt"}},  // 67
    {{"doru", "dioru", "diorsu", "deiorsu", "deimorsu", "deimoprsu"}},  // 68
    {{"aors", "aorst", "acorst", "acnorst", "acinorst", "aciinorst"}},  // 69
    {{"aors", "aorst", "aeorst", "aeorrst", "aeorrstt", "aeoprrstt"}},  // 70
    {{"airt", "airrt", "aeirrt", "aaeirrt", "aaegirrt", "aaegiirrt"}},  // 71
    {{"amno", "aimno", "adimno", "adilmno", "aadilmno", "aabdilmno"}},  // 72
    {{"ceor", "ceort", "celort", "ceelort", "ceelorst", "ceeilorst"}},  // 73
    {{"acor", "acort", "acfort", "acfiort", "acfinort", "acfinorrt"}},  // 74
    {{"amor", "admor", "admoru", "adlmoru", "adlmorsu", "adilmorsu"}},  // 75
    {{"aelr", "aelrt", "aeilrt", "aeilnrt", "aeilnort", "abeilnort"}},  // 76
    {{"acnu", "acntu", "acentu", "aacentu", "aacenrtu", "aacdenrtu"}},  // 77
    {{"aabl", "aablr", "aaablr", "aaablpr", "aaablopr", "aaabloprt"}},  // 78
    {{"aelt", "aelrt", "aeilrt", "abeilrt", "abdeilrt", "abdeiilrt"}},  // 79
    {{"aemt", "aemrt", "aeimrt", "aaeimrt", "aaeimrst", "aaceimrst"}},  // 80
    {{"inop", "ainop", "ailnop", "ailnoop", "acilnoop", "abcilnoop"}},  // 81
    {{"amno", "aimno", "acimno", "aceimno", "aceimnoo", "aceimnoor"}},  // 82
    {{"artu", "aortu", "alortu", "alorstu", "aclorstu", "aclnorstu"}},  // 83
    {{"acer", "acerr", "acerrt", "aacerrt", "aacelrrt", "aaceelrrt"}},  // 84
    {{"acer", "acelr", "aceilr", "aceillr", "acehillr", "abcehillr"}},  // 85
    {{"artu", "aortu", "alortu", "aclortu", "acilortu", "acilortuv"}},  // 86
    {{"anot", "anort", "anoprt", "aanoprt", "aalnoprt", "aaelnoprt"}},  // 87
    {{"anot", "anort", "acnort", "acinort", "accinort", "aaccinort"}},  // 88
    {{"aanr", "aaenr", "aaemnr", "aaemnrt", "aaelmnrt", "aaeilmnrt"}},  // 89
    {{"enor", "einor", "einors", "einoprs", "deinoprs", "deeinoprs"}},  // 90
    {{"acor", "aceor", "acdeor", "acdemor", "acdemopr", "aacdemopr"}},  // 91
    {{"acen", "acenr", "acenor", "acenort", "aceinort", "aceiinort"}},  // 92
    {{"aacs", "aacls", "aacels", "aacdels", "aaacdels", "aaacdells"}},  // 93
    {{"aors", "aorst", "acorst", "aacorst", "aacorstt", "aabcorstt"}},  // 94
    {{"ailr", "abilr", "abeilr", "abeillr", "abeillor", "abeillort"}},  // 95
    {{"acor", "aceor", "acdeor", "acdeoru", "acdenoru", "acdenorsu"}},  // 96
    {{"ilot", "iilot", "ciilot", "aciilot", "aciilopt", "aciiloopt"}},  // 97
    {{"acor", "aceor", "acdeor", "acdehor", "aacdehor", "aaccdehor"}},  // 98
    {{"anot", "anort", "ainort", "ainoort", "abinoort", "abinoorrt"}},  // 99
    {{"amno", "aimno", "acimno", "aceimno", "aceimnoo", "aceilmnoo"}},  // 100
    {{"aanr", "aacnr", "aacnor", "aacdnor", "aacdnoor", "aacdnoorr"}},  // 101
    {{"erst", "aerst", "aenrst", "aaenrst", "aaenprst", "aaeinprst"}},  // 102
    {{"acor", "aclor", "acloor", "acdloor", "acdeloor", "acdeloorr"}},  // 103
    {{"aaer", "aacer", "aacder", "aacderr", "aacderru", "aacderrru"}},  // 104
    {{"allo", "acllo", "acllor", "acillor", "acillors", "aceillors"}},  // 105
    {{"ceor", "ceort", "celort", "ceelort", "ceeloort", "cdeeloort"}},  // 106
    {{"erst", "aerst", "aenrst", "aeenrst", "abeenrst", "abeeinrst"}},  // 107
    {{"enrt", "enort", "enortu", "cenortu", "ceenortu", "ceennortu"}},  // 108
    {{"aorr", "aborr", "aaborr", "aabdorr", "aabdorrs", "aaabdorrs"}},  // 109
    {{"artu", "aertu", "aeqrtu", "aaeqrtu", "aabeqrtu", "aabeoqrtu"}},  // 110
    {{"anot", "anort", "amnort", "aamnort", "aaemnort", "aademnort"}},  // 111
    {{"acen", "acenr", "acenrs", "aceenrs", "aceenrst", "aceenorst"}},  // 112
    {{"aaer", "aacer", "aacder", "aacdelr", "aacdelor", "aacdeelor"}},  // 113
    {{"enrt", "enort", "einort", "ceinort", "cceinort", "cceinoort"}},  // 114
    {{"aors", "aorst", "aeorst", "adeorst", "adeiorst", "adeeiorst"}},  // 115
    {{"airt", "airrt", "aeirrt", "aaeirrt", "aaceirrt", "aacdeirrt"}},  // 116
    {{"enor", "einor", "einorv", "einorsv", "aeinorsv", "aeinoprsv"}},  // 117
    {{"acnu", "acntu", "acnotu", "acinotu", "acimnotu", "acimnostu"}},  // 118
    {{"aors", "aorst", "aeorst", "adeorst", "adeiorst", "adeioprst"}},  // 119
    {{"acer", "acerr", "acerrt", "aacerrt", "aacerrst", "aacenrrst"}},  // 120
    {{"amor", "admor", "aadmor", "aadlmor", "aadllmor", "aadillmor"}},  // 121
    {{"anot", "anort", "acnort", "acinort", "abcinort", "abciinort"}},  // 122
    {{"erst", "aerst", "aerstv", "aeirstv", "aeilrstv", "aeeilrstv"}},  // 123
    {{"aacr", "aaclr", "aaclrr", "aaaclrr", "aaaclorr", "aaaclorrr"}},  // 124
    {{"aert", "aeort", "aefort", "aeforrt", "aefnorrt", "aefnnorrt"}},  // 125
    {{"aanr", "aaenr", "aaegnr", "aaegnrr", "aaegmnrr", "aaaegmnrr"}},  // 126
    {{"artu", "aortu", "alortu", "aclortu", "acilortu", "aciloprtu"}},  // 127
    {{"amno", "aimno", "adimno", "aadimno", "aacdimno", "aacdimnor"}},  // 128
    {{"amno", "aimno", "aimnor", "aimnorr", "afimnorr", "acfimnorr"}},  // 129
    {{"aors", "aorst", "aeorst", "aeorrst", "aeoprrst", "aeeoprrst"}},  // 130
    {{"aors", "aorst", "aeorst", "aeorrst", "aaeorrst", "aadeorrst"}},  // 131
    {{"enrt", "enort", "einort", "ceinort", "ceinoprt", "ceeinoprt"}},  // 132
    {{"aimr", "aimrt", "aeimrt", "aeimrst", "aeimnrst", "aeeimnrst"}},  // 133
    {{"alot", "alost", "aelost", "aelmost", "aeilmost", "aeilmostt"}},  // 134
    {{"enor", "einor", "einors", "ceinors", "aceinors", "aceeinors"}},  // 135
    {{"acen", "acenr", "acenor", "aacenor", "aacejnor", "aacejnors"}},  // 136
    {{"aors", "aorst", "aeorst", "aenorst", "aaenorst", "aaenoprst"}},  // 137
    {{"aacr", "aacgr", "aacgir", "aacgilr", "aacgilor", "aacgilort"}},  // 138
    {{"acor", "aceor", "aceors", "acemors", "acemoprs", "acemnoprs"}},  // 139
    {{"aacr", "aachr", "aacchr", "aacchru", "aacchmru", "aacchmrsu"}},  // 140
    {{"alot", "alopt", "aelopt", "aeloprt", "aelmoprt", "acelmoprt"}},  // 141
    {{"airt", "afirt", "aafirt", "aadfirt", "aadfiort", "aadfioort"}},  // 142
    {{"aaer", "aaert", "aabert", "aabenrt", "aabenort", "aabenortz"}},  // 143
    {{"artu", "aortu", "aorrtu", "aborrtu", "abeorrtu", "abceorrtu"}},  // 144
    {{"acer", "acert", "aceert", "acceert", "acceeort", "acceelort"}},  // 145
    {{"acip", "acipr", "aciopr", "acioprs", "aciooprs", "acilooprs"}},  // 146
    {{"airt", "airrt", "aeirrt", "aaeirrt", "aaeinrrt", "aabeinrrt"}},  // 147
    {{"aaer", "aacer", "aacder", "aacdelr", "aacdelrt", "aacdelort"}},  // 148
    {{"abco", "abcor", "aabcor", "aabcior", "aabciort", "aabchiort"}},  // 149
    {{"acos", "accos", "acceos", "acceios", "acceiost", "accdeiost"}},  // 150
    {{"enrt", "eenrt", "aeenrt", "adeenrt", "adeeinrt", "addeeinrt"}},  // 151
    {{"aacr", "aabcr", "aabcer", "aabcelr", "aaabcelr", "aaabcelnr"}},  // 152
    {{"aemt", "aemrt", "aemrst", "aeimrst", "aeiimrst", "aaeiimrst"}},  // 153
    {{"aors", "aorsñ", "aeorsñ", "aeiorsñ", "aeilorsñ", "abeilorsñ"}},  // 154
    {{"amno", "aimno", "acimno", "aceimno", "aceimnor", "aceeimnor"}},  // 155
    {{"aarz", "aacrz", "aacorz", "aacdorz", "aaacdorz", "aaacdoruz"}},  // 156
    {{"acor", "aceor", "acdeor", "acdeoru", "acdeorru", "acdeorrtu"}},  // 157
    {{"amno", "aimno", "acimno", "acimnoo", "aacimnoo", "aacimnooz"}},  // 158
    {{"aerr", "aerrt", "aerrst", "aeirrst", "adeirrst", "aadeirrst"}},  // 159
    {{"afir", "aafir", "aafirt", "aafirrt", "aacfirrt", "aacfiirrt"}},  // 160
};

int VariablesTemes::getTemesLenghtStatic(const std::string& idioma) {
    // Every theme of the database the language reads: Catalan reads the Spanish questions.
    if (idioma == Idioma::SPANISH || idioma == Idioma::CATALAN) return 16;
    // These counts are written by hand and not taken from nameTemes, so adding a theme to a
    // language means changing its number here.
    if (idioma == Idioma::FRENCH) return 5;
    // English and Italian end here, and so does any language string that matches none of the
    // above.
    return 4;
}

// Reads the language anew on each call, so a count kept by a caller can be out of date after the
// player changes language.
int VariablesTemes::getTemesLenghtStatic() { return getTemesLenghtStatic(Idioma::getIdioma()); }

// Builds an image name from a theme number counted from 0: 0 gives "theme_animales" and 13 gives
// "theme_adj_persona".
std::string VariablesTemes::getImageTema(int tema) {
    // Negative and too large numbers get the image of "tema_aleatorios" instead of an exception,
    // unlike the other lookups by position here, which throw. The check must come before the
    // unchecked [] below.
    if (tema < 0 || tema >= static_cast<int>(nameTemes.size())) tema = 15;
    // 5 is the length of "tema_". Only the start of the name is cut, so later underscores stay. A
    // name shorter than five characters would make substr throw std::out_of_range.
    return "theme_" + nameTemes[tema].substr(5);
}

// Returns a reference to a static table, so nothing is copied and the reference stays valid while
// the program runs. Catalan has no branch and falls through to the Spanish order, as does an
// unknown language; the theme count above treats an unknown language differently and gives it 4.
const std::vector<int>& VariablesTemes::getLletresDuelo(const std::string& idioma) {
    if (idioma == Idioma::ENGLISH) return lletresDueloEN;
    if (idioma == Idioma::FRENCH) return lletresDueloFR;
    if (idioma == Idioma::ITALIAN) return lletresDueloIT;
    return lletresDueloES;
}

const std::vector<int>& VariablesTemes::getLletresDuelo() { return getLletresDuelo(Idioma::getIdioma()); }

// The number of letters in the current order: 26 for English, 24 for French and Italian, 25
// otherwise. Valid positions run from 0 to one less. Take the count and the letters under the same
// language: position 25 exists in English but throws in French.
int VariablesTemes::getTemesLenghtDueloStatic() { return static_cast<int>(getLletresDuelo().size()); }

// Gives a letter number counted from 1, not an index. A negative position becomes a huge value in
// the cast, so at() throws std::out_of_range for it just as for one past the end.
int VariablesTemes::getLletraDuelo(int pos) { return getLletresDuelo().at(static_cast<size_t>(pos)); }

// Turns a position into the written letter in two steps. In Spanish, position 0 gives number 5,
// and 5 - 1 = 4 is the index of the fifth entry of getLletres(). That list has to belong to the
// same language as the Duelo order, otherwise the number picks another letter or, when the list is
// shorter, at() throws.
std::string VariablesTemes::getLletraDueloString(int pos) {
    return GameControlPrefs::getLletres().at(static_cast<size_t>(getLletraDuelo(pos) - 1));
}

// 76 for every language, because the pairs have no table per language; positions for
// getLletrasLetra run from 0 to 75.
int VariablesTemes::getTemesLenghtLetraStatic() { return static_cast<int>(lletresLetraES.size()); }

// Returns a copy of the pair, in upper case as listed, and throws std::out_of_range for a position
// outside the table.
std::string VariablesTemes::getLletrasLetra(int pos) { return lletresLetraES.at(static_cast<size_t>(pos)); }

// Counts ladders, not rungs: 160, so the last valid position is 159.
int VariablesTemes::getTemesLenghtEscaleraStatic() { return static_cast<int>(nivellsEscaleraES.size()); }

// Position 0 is the ladder marked 1 in the table. The result refers to the table itself, so
// callers can hold it without copying the six keys, and they can't alter it. A position outside
// the table throws std::out_of_range and isn't wrapped round, so a caller that counts levels
// upwards has to stop or restart at the table's size.
const VariablesTemes::Ladder& VariablesTemes::getNivellEscalera(int pos) {
    return nivellsEscaleraES.at(static_cast<size_t>(pos));
}

}  // namespace letrario
