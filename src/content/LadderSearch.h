// Word ladders for Escalera: chains of sorted-letter keys of 4 to 9 letters, each the previous
// key with one letter added. The author's tool searches them in a word list; the checker and the
// tests hold the shipped table to the same rule.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/VariablesTemes.h"

namespace letrario {

class LadderSearch {
public:
    // How familiar a word is likely to be to a player; higher is better.
    // A plural or a form from a fallback list (conjugations) counts as known to nobody.
    enum Familiarity { kPlural = 0, kListed = 1, kInClues = 2, kInBank = 3 };

    struct Word {
        std::string text;
        int familiarity = kListed;
    };
    struct Rung {
        std::string key;
        std::vector<Word> words;  // most familiar first
    };

    static constexpr size_t kShortest = 4;
    static constexpr size_t kLongest = 9;

    // True when `longer` is `shorter` with exactly one letter added (both sorted keys).
    static bool addsOneLetter(const std::string& shorter, const std::string& longer);
    // True when every key is set and each adds one letter to the one before, from 4 to 9 letters.
    static bool isChain(const VariablesTemes::Ladder& ladder);
    // The keys one letter shorter than `key`, each once.
    static std::vector<std::string> shorterKeys(const std::string& key);

    // Adds a word under its key; a word already present keeps its highest familiarity.
    void addWord(const std::string& word, int familiarity);
    const std::vector<Word>& wordsFor(const std::string& key) const;

    // The chain down from a nine-letter key whose words are the most familiar in sum (ties go to
    // the chain found first, in key order); empty when the key or any length has no word.
    std::vector<Rung> bestChain(const std::string& top) const;

private:
    std::map<std::string, std::vector<Word>> byKey_;
};

}  // namespace letrario
