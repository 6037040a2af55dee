// Which letter a Duelo level plays: numbered in the interface's alphabet, drawn in the database's.
#pragma once
#include <optional>
#include <string>

#include "content/Voltamot.h"

namespace letrario {

// A level's letter is a number in the alphabet of the current language (the one the level
// buttons and the duel show). The question database of that language may number its letters
// in another alphabet ("pt" and "it" read the English database with the Spanish and Italian
// alphabets), so every draw goes through the letter's text, never through its bare number.
class DueloLletres {
public:
    // Letter number (current alphabet, from 1) of level tema (from 1); 0 when there is no such level.
    static int getLletraNivell(int tema);
    // The text of letter number lletra of the current alphabet; "" when out of range.
    static std::string getTextLletra(int lletra);
    // The number the question database gives that letter (its place in the database's own
    // alphabet); 0 when the database has no such letter or the number is out of range.
    static int getLletraBDD(int lletra);
    // Whether the database can hold clues for the letter at all.
    static bool isJugable(int lletra) { return getLletraBDD(lletra) > 0; }
    // A random Duelo question for the letter, renumbered in the current alphabet so that the
    // record's own letter text and begins-with test speak of the letter the player chose.
    // Nothing when the letter has no clues (logged).
    static std::optional<Voltamot> getPregunta(int lletra);
};

}  // namespace letrario
