/*
 * Pins the language-dependent tables of the game to known values, mostly by storing a language
 * code through Idioma and then asking GameControlPrefs and VariablesTemes what they return. The
 * stored code is the shared state: the lookups without an argument read it afresh, so each test
 * that saves a language first creates a ScopedPrefs and saves before it looks anything up. The
 * later tests read the tables directly and check that alphabets, duel orders, star thresholds,
 * letter pairs and ladders fit one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "content/GameControlPrefs.h"
#include "content/LadderSearch.h"
#include "content/VariablesTemes.h"
#include "localisation/Idioma.h"
#include "engine/Utf8.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// lastLetter is the letter at the end of the duel order, not of the alphabet. For "es" the
// alphabet ends in "Z" but the duel order ends in "X".
struct LanguageCase {
    const char* code;  // nullptr: nothing stored
    int letters;
    int themes;
    const char* firstDueloLetter;
    const char* lastLetter;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// LanguageCase. The null check matters because streaming a null const char* is undefined.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << (c.code ? c.code : "(nothing stored)"); }

class LanguageTablesTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTablesTest, ChoosesTablesByLanguage) {
    const auto& c = GetParam();
    test::ScopedPrefs prefs;
    if (c.code) Idioma::saveIdioma(c.code);
    EXPECT_EQ(GameControlPrefs::getNumLletres(), c.letters);
    EXPECT_EQ(static_cast<int>(GameControlPrefs::getLletres().size()), c.letters);
    EXPECT_EQ(GameControlPrefs::getLletres().back(), "Z");
    EXPECT_EQ(VariablesTemes::getTemesLenghtStatic(), c.themes);
    EXPECT_EQ(VariablesTemes::getTemesLenghtDueloStatic(), c.letters);
    EXPECT_EQ(VariablesTemes::getLletraDueloString(0), c.firstDueloLetter);
    // Duel positions count from zero, so letters - 1 is the last one: 24 for the 25 letters of
    // "es".
    EXPECT_EQ(VariablesTemes::getLletraDueloString(c.letters - 1), c.lastLetter);
}

// The Rosco medals ask for the same share of the stars each language offers, rounded up.
TEST(MedalThresholdsTest, ScaleToTheStarsALanguageOffers) {
    // The 75-star row is the reference and the others scale from it. For silver in "en", 29 * 20 /
    // 75 = 7.73, which rounds up to 8; for gold in "fr", 65 * 25 / 75 = 21.67, which gives 22.
    const struct {
        const char* code;
        int offered, bronze, silver, gold;
    } cases[] = {
        {"es", 75, 8, 29, 65}, {"ca", 75, 8, 29, 65}, {"fr", 25, 3, 10, 22}, {"en", 20, 3, 8, 18}, {"de", 20, 3, 8, 18},
    };
    for (const auto& c : cases) {
        test::ScopedPrefs prefs;
        Idioma::saveIdioma(c.code);
        EXPECT_EQ(GameControlPrefs::getEstrellesOfertes(), c.offered) << c.code;
        EXPECT_EQ(GameControlPrefs::getEstrellesXNivellOfertes(5), c.bronze) << c.code;
        EXPECT_EQ(GameControlPrefs::getEstrellesXNivellOfertes(10), c.silver) << c.code;
        EXPECT_EQ(GameControlPrefs::getEstrellesXNivellOfertes(15), c.gold) << c.code;
        // Level 16 asks for all 75 stars in the reference table, so rounding up must not push the
        // scaled value past what the language offers, or the last level would be out of reach.
        EXPECT_LE(GameControlPrefs::getEstrellesXNivellOfertes(16), c.offered) << c.code << ": all can be earned";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LanguageTablesTest,
    ::testing::Values(LanguageCase{"es", 25, 16, "E", "X"},
                      LanguageCase{nullptr, 26, 4, "E", "Z"},  // nothing stored reads "en"
                      LanguageCase{"en", 26, 4, "E", "Z"},
                      LanguageCase{"fr", 24, 5, "E", "Z"},
                      LanguageCase{"it", 24, 4, "E", "Z"},
                      LanguageCase{"pt", 25, 4, "E", "X"},     // no tables of its own: Spanish ones
                      LanguageCase{"ca", 25, 16, "E", "X"},    // every theme of the Spanish questions
                      LanguageCase{"ES", 25, 4, "E", "X"}),    // codes are compared as stored
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        // "ES" and "es" differ only in case, which test names must not rely on.
        if (!info.param.code) return std::string("NothingStored");
        // A std::string is needed here for the concatenation and so that both branches of the
        // conditional have one type. Only the first character is tested, which is enough to give
        // "ES" the name UpperCaseES.
        const std::string code = info.param.code;
        return std::isupper(static_cast<unsigned char>(code[0])) ? "UpperCase" + code : code;
    });

TEST(ContentTablesTest, AlphabetsAndDueloOrdersAgree) {
    for (const char* code : {"es", "en", "fr", "it"}) {
        const auto& letters = GameControlPrefs::getLletres(code);
        // This has to be a copy, since the sort below would otherwise reorder the data under test.
        // Sorted, it must read 1, 2, 3 and so on: the order holds one-based alphabet positions,
        // each once, so a repeated or skipped letter shows as a mismatch.
        std::vector<int> order = VariablesTemes::getLletresDuelo(code);
        std::sort(order.begin(), order.end());
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i) + 1) << code;
        EXPECT_EQ(order.size(), letters.size()) << code;
    }
    const auto& es = GameControlPrefs::lletresES;
    EXPECT_EQ(es[13], "Ñ");
    EXPECT_EQ(std::count(es.begin(), es.end(), "K") + std::count(es.begin(), es.end(), "W"), 0);
}

// Index 10 tells the two alphabets apart: the Spanish one has no K, so L moves up into its place.
// The second lookup would fail if the first language's table were kept after the change.
TEST(ContentTablesTest, ChangingLanguageChangesTheNextLookup) {
    test::ScopedPrefs prefs;
    Idioma::saveIdioma("en");
    EXPECT_EQ(GameControlPrefs::getLletres()[10], "K");
    Idioma::saveIdioma("es");
    EXPECT_EQ(GameControlPrefs::getLletres()[10], "L");
}

TEST(ContentTablesTest, StarsThemesPairsAndLadders) {
    const auto& stars = GameControlPrefs::estrellesXNivell;
    EXPECT_EQ(stars[0], 75);
    EXPECT_EQ(stars[1], 0);
    EXPECT_EQ(stars[5], 8);
    EXPECT_EQ(stars[10], 29);
    EXPECT_EQ(stars[15], 65);
    EXPECT_EQ(stars[16], 75);
    EXPECT_EQ(VariablesTemes::nameTemes.front(), "tema_animales");
    EXPECT_EQ(VariablesTemes::nameTemes.back(), "tema_aleatorios");
    EXPECT_EQ(VariablesTemes::getImageTema(-1), VariablesTemes::getImageTema(15));
    EXPECT_EQ(VariablesTemes::getTemesLenghtLetraStatic(), 76);
    EXPECT_EQ(VariablesTemes::getLletrasLetra(0), "AC");
    EXPECT_EQ(VariablesTemes::getLletrasLetra(75), "SU");
    // A set drops duplicates, so a size of 76 proves that no letter pair is listed twice.
    std::set<std::string> pairs(VariablesTemes::lletresLetraES.begin(), VariablesTemes::lletresLetraES.end());
    EXPECT_EQ(pairs.size(), 76u);
    EXPECT_EQ(VariablesTemes::getTemesLenghtEscaleraStatic(), 160);
    EXPECT_EQ(VariablesTemes::getNivellEscalera(0)[0], "aapt");
    EXPECT_EQ(VariablesTemes::getNivellEscalera(153)[5], "abeilorsñ");
    // Every ladder climbs from four to nine letters, one letter a step.
    for (int p = 0; p < 160; ++p) {
        // p counts from zero while the messages number ladders from one. The length is taken in
        // characters because ñ fills two bytes in UTF-8: "abeilorsñ" has nine letters but ten
        // bytes.
        const auto& ladder = VariablesTemes::getNivellEscalera(p);
        EXPECT_EQ(utf8::length(ladder[5]), 9u) << "ladder " << p + 1;
        EXPECT_TRUE(LadderSearch::isChain(ladder)) << "ladder " << p + 1;
    }
}

}  // namespace
}  // namespace letrario
