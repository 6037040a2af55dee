/*
 * Checks how ladders of letter keys are recognised and searched. A key is a word's folded letters
 * in sorted order, and a ladder is six keys of four to nine letters, each adding one letter to the
 * one before. The first tests cover the static rules on bare keys; the later ones fill a
 * LadderSearch with words through addWord and then ask for the words of a key or the best chain
 * ending in a nine-letter key.
 */
#include <gtest/gtest.h>

#include "content/LadderSearch.h"

namespace letrario {
namespace {

TEST(LadderSearchTest, OneLetterAddedBetweenSortedKeys) {
    const struct {
        const char* shorter;
        const char* longer;
        bool adds;
    } cases[] = {
        {"aapt", "aalpt", true},
        {"aors", "aorsñ", true},   // ñ sorts after z, as the keys are built
        {"aalpt", "aapt", false},  // shorter, not longer
        {"aapt", "aaelpt", false}, // two letters added
        {"aapt", "aelpt", false},  // one letter swapped for two
        {"aapt", "aapt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LadderSearch::addsOneLetter(c.shorter, c.longer), c.adds) << c.shorter << " -> " << c.longer;
    }
}

TEST(LadderSearchTest, ChainRuleOverAWholeLadder) {
    // The broken step keeps the lengths from four to nine but swaps an a for an e on the way to
    // seven letters, so checking lengths alone would miss it. The last case adds exactly one
    // letter each time and still fails, because a ladder has to start at four.
    const struct {
        const char* name;
        VariablesTemes::Ladder ladder;
        bool chain;
    } cases[] = {
        {"complete", {{"aapt", "aalpt", "aaelpt", "aaelnpt", "aaelnprt", "aaeelnprt"}}, true},
        {"with accented ñ", {{"aors", "aorsñ", "aeorsñ", "aeiorsñ", "aeilorsñ", "abeilorsñ"}}, true},
        {"empty shorter keys", {{"", "", "", "", "", "aaeelnprt"}}, false},
        {"a broken step", {{"aapt", "aalpt", "aaelpt", "aeelnpt", "aaelnprt", "aaeelnprt"}}, false},
        {"starting at five letters", {{"aalpt", "aaelpt", "aaelnpt", "aaelnprt", "aaeelnprt", "aaeelnprtt"}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(LadderSearch::isChain(c.ladder), c.chain) << c.name;
}

TEST(LadderSearchTest, ShorterKeysAreEachOnce) {
    // One letter is dropped at each position in turn. Dropping either a of "aapt" gives "apt",
    // which is listed once. In the next case ñ has to go as a whole character, since removing one
    // of its two bytes would leave broken UTF-8.
    EXPECT_EQ(LadderSearch::shorterKeys("aapt"), (std::vector<std::string>{"apt", "aat", "aap"}));
    EXPECT_EQ(LadderSearch::shorterKeys("aorsñ"), (std::vector<std::string>{"orsñ", "arsñ", "aosñ", "aorñ", "aors"}));
}

TEST(LadderSearchTest, WordsAreKeyedAsTheGameKeysThem) {
    LadderSearch search;
    // Accents and capitals fold away before sorting, so canción is filed under "accinno" and
    // Cáncer under "accenr".
    search.addWord("canción", LadderSearch::kListed);
    search.addWord("Cáncer", LadderSearch::kListed);
    ASSERT_EQ(search.wordsFor("accinno").size(), 1u);
    EXPECT_EQ(search.wordsFor("accinno")[0].text, "canción");
    EXPECT_EQ(search.wordsFor("accenr").size(), 1u);
    // The same word again keeps its highest familiarity, and the most familiar comes first.
    search.addWord("tapa", LadderSearch::kListed);
    search.addWord("pata", LadderSearch::kListed);
    search.addWord("pata", LadderSearch::kInBank);
    // Adding pata as a plural after it was seen in the bank must neither lower its rank nor make a
    // second entry: the key still holds two words, pata and tapa.
    search.addWord("pata", LadderSearch::kPlural);
    ASSERT_EQ(search.wordsFor("aapt").size(), 2u);
    EXPECT_EQ(search.wordsFor("aapt")[0].text, "pata");
    EXPECT_EQ(search.wordsFor("aapt")[0].familiarity, LadderSearch::kInBank);
}

TEST(LadderSearchTest, BestChainPrefersFamiliarWords) {
    LadderSearch search;
    for (const char* w : {"plata", "paleta", "planeta", "plantear", "parentela"}) search.addWord(w, LadderSearch::kListed);
    search.addWord("apta", LadderSearch::kListed);
    search.addWord("pata", LadderSearch::kInBank);
    // A second way down from six letters, through less familiar words only.
    search.addWord("platea", LadderSearch::kListed);
    // talpa shares the key "aalpt" with plata and platea shares "aaelpt" with paleta, so these
    // words compete on the same steps. Being only a plural, talpa must come after plata.
    search.addWord("talpa", LadderSearch::kPlural);
    // The search is asked for the nine-letter key, but the chain comes back shortest first, so
    // index 0 is the four-letter step.
    auto chain = search.bestChain("aaeelnprt");
    ASSERT_EQ(chain.size(), 6u);
    const char* keys[] = {"aapt", "aalpt", "aaelpt", "aaelnpt", "aaelnprt", "aaeelnprt"};
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(chain[k].key, keys[k]);
    EXPECT_EQ(chain[0].words[0].text, "pata");
    EXPECT_EQ(chain[1].words[0].text, "plata");
}

TEST(LadderSearchTest, NoChainWhenAStepHasNoWord) {
    LadderSearch search;
    for (const char* w : {"pata", "plata", "paleta", "plantear", "parentela"}) search.addWord(w, LadderSearch::kListed);
    EXPECT_TRUE(search.bestChain("aaeelnprt").empty());  // no seven-letter word
    // plantear does have this key, so the empty result comes from its length of eight and not from
    // an unknown word.
    EXPECT_TRUE(search.bestChain("aaelnprt").empty());   // not a nine-letter key
    EXPECT_TRUE(search.bestChain("zzzzzzzzz").empty());
}

}  // namespace
}  // namespace letrario
