// One question: a clue and its answer for a theme, letter and level, with the game's answer matching.
#pragma once
#include <string>
#include <string_view>

namespace letrario {

class Voltamot {
public:
    static constexpr char SEPERADOR_PARAULES = '#';

    int tema = 0;
    int lletra = 0;
    int nivell = 0;
    int nivellt = 0;
    int nivellkids = 0;
    std::string paraula;  // stored (encrypted) answer, alternatives joined by '#'
    std::string desc;     // stored (encrypted) clue
    std::string pordre;
    int mida = 0;

    // Every text accessor decrypts the stored text; a damaged one throws DecryptionError.
    std::string getParaula() const;
    std::string getParaulaUnica() const;
    std::string getParaulaUnicaNeta() const;
    // The alternative the player's text was accepted for (the last one that matches,
    // else the first); the whole answer when it has no alternatives.
    std::string getParaulaUnica(std::string_view textUser) const;
    std::string getDescripcio() const;
    // Whether the answer and the clue both decrypt to something a player can be asked; when
    // not, `why` says what went wrong (never the texts themselves).
    bool isReadable(std::string& why) const;
    std::string getDecode(std::string_view txt) const;
    // Display text of the letter in the current language's alphabet ("Ñ").
    std::string getLletra() const;
    // True when the answer begins with its letter (otherwise it contains it).
    bool isComenca() const;

    std::string clearText(std::string_view text) const { return clearTextStatic(text); }
    // Lower case, accented vowels folded (ñ and ç kept), blanks trimmed from both ends.
    static std::string clearTextStatic(std::string_view text);
    static std::u32string clearTextStatic32(std::u32string_view text);

    // Tolerant judgement used by the Rosco, Duelo and Letra.
    bool esCorrect(std::string_view textJugador) const;
    // The same judgement on a clear-text answer (as the author tool and tests use it).
    static bool esCorrectClear(std::string_view answer, std::string_view textJugador);
    static std::string paraulaUnicaClear(std::string_view answer, std::string_view textUser);
    // An alternative of three characters or fewer: the judge forgives it no missing last letter.
    static bool isShortAlternative(std::string_view alternative);
    // Exact judgement (after normalisation) used by the Escalera.
    bool esCorrectEscalera(std::string_view textUser) const;
};

}  // namespace letrario
