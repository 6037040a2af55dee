/*
 * Checks how a typed answer is judged against a question, which alternative it is taken to name,
 * and what the question's accessors return. Alternatives stand in one text with # between them. A
 * table of cases fixes the tolerance of the ordinary judgement, separate tests cover the strict
 * Escalera judgement and the logs, and the last ones cover the letter, which depends on the saved
 * language, and the text folding that comparisons build on.
 */
#include <gtest/gtest.h>

#include "content/GameControlPrefs.h"
#include "content/Voltamot.h"
#include "engine/Logs.h"
#include "localisation/Idioma.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// The why text serves twice: it explains a failure and, through test::caseName, names the test.
// Google Test refuses duplicate names in a suite, so a new case needs its own wording.
struct JudgeCase {
    const char* answer;
    const char* typed;
    bool accepted;
    const char* why;
};

// Google Test finds this by argument lookup, so it has to stay in the namespace of JudgeCase.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << "'" << c.answer << "' typed '" << c.typed << "'"; }

class JudgeTest : public ::testing::TestWithParam<JudgeCase> {};

// Judges each pair twice, through a question object and through the static function on plain text,
// so the two ways cannot drift apart.
TEST_P(JudgeTest, JudgesAsTheGameDoes) {
    const JudgeCase& c = GetParam();
    test::ScopedPrefs prefs;
    Voltamot q = test::makeQuestion(c.answer);
    EXPECT_EQ(q.esCorrect(c.typed), c.accepted) << c.why << ": answer '" << c.answer << "', typed '" << c.typed << "'";
    EXPECT_EQ(Voltamot::esCorrectClear(c.answer, c.typed), c.accepted) << c.why;
}

// An answer of four letters or more may lose its last one, and anything may follow what is left:
// perro is cut to perr, which perrito begins with. Shorter answers are not cut, so oso refuses os.
// Apart from that, one wrong letter in place is accepted: pezro differs from perro in one
// position, prero in two. A blank after # counts in the length: " auto" has five characters, less
// one is four, so all of auto must be typed. Folding keeps ñ and ç, so n or c in their place uses
// up the one wrong letter.
INSTANTIATE_TEST_SUITE_P(
    ToleranceRules, JudgeTest,
    ::testing::Values(
        JudgeCase{"perro", "perro", true, "exact"},
        JudgeCase{"perro", "perr", true, "last letter missing"},
        JudgeCase{"perro", "perra", true, "last letter wrong"},
        JudgeCase{"perro", "perros", true, "anything may follow"},
        JudgeCase{"perro", "perrito", true, "anything may follow the prefix"},
        JudgeCase{"perro", "pezro", true, "one wrong middle letter"},
        JudgeCase{"perro", "prero", false, "two letters swapped"},
        JudgeCase{"perro", "pero", false, "a missing inner letter shifts the rest"},
        JudgeCase{"perro", "", false, "empty text for a long answer"},
        JudgeCase{"perro", "gato", false, "another word"},
        JudgeCase{"árbol", "  ÁrBol  ", true, "case, accents and blanks at the ends"},
        JudgeCase{"ÁRBOL", "arbol", true, "capital accented answer"},
        JudgeCase{"ñandú", "ÑANDU", true, "capital Ñ and Ú"},
        JudgeCase{"niño", "nino", true, "n for ñ is one wrong letter"},
        JudgeCase{"niño", "nono", false, "two wrong letters"},
        JudgeCase{"niño", "NIÑO", true, "upper-case Ñ folds to ñ"},
        JudgeCase{"école", "ECOLE", true, "French capital É"},
        JudgeCase{"garçon", "GARÇON", true, "Ç keeps its cedilla"},
        JudgeCase{"garçon", "garcon", true, "c for ç is one wrong letter"},
        JudgeCase{"x", "x", true, "one-character answer typed"},
        JudgeCase{"x", "y", true, "one-character answer with its one letter wrong"},
        JudgeCase{"x", "", false, "one-character answer rejects the empty text"},
        JudgeCase{"TV", "tv", true, "short answer typed"},
        JudgeCase{"TV", "tvs", true, "short answer followed by more"},
        JudgeCase{"TV", "tablet", false, "short answer is not cut to its first letter"},
        JudgeCase{"TV", "t", false, "short answer missing its last letter"},
        JudgeCase{"oso", "osa", true, "short answer with one letter different"},
        JudgeCase{"oso", "os", false, "short answer needs all its letters"},
        JudgeCase{"oso", "asa", false, "short answer with two letters different"},
        JudgeCase{"ordenador#PC", "pelota", false, "short alternative is not cut either"},
        JudgeCase{"ordenador#PC", "pcs", true, "short alternative followed by more"},
        JudgeCase{"pieuvre#poulpe", "pieuvbe", true, "one wrong letter in the first alternative"},
        JudgeCase{"zopenco#tonto#bobo", "zopemco", true, "one wrong letter beside several alternatives"},
        JudgeCase{"coche#auto", "auro", true, "one wrong letter in the second alternative"},
        JudgeCase{"coche#auto", "cohce", false, "two letters swapped in an alternative"},
        JudgeCase{"coche#auto", "coch", true, "first alternative cut"},
        JudgeCase{"coche#auto", "coches", true, "first alternative plus letters"},
        JudgeCase{"coche#auto", "aut", true, "second alternative cut"},
        JudgeCase{"coche#auto", "autos", true, "second alternative plus letters"},
        JudgeCase{"coche#auto", "au", false, "too short for any alternative"},
        JudgeCase{"coche#auto", "moto", false, "no alternative"},
        JudgeCase{"coche# auto", "auto", true, "blank before the alternative counts in its length"},
        JudgeCase{"coche# auto", "aut", false, "so the whole alternative must be typed"},
        JudgeCase{"coche#", "zzz", false, "a stray separator accepts nothing extra"},
        JudgeCase{"hot dog", "hot do", true, "inner blank kept"},
        JudgeCase{"hot dog", "hotdog", false, "inner blank matters"},
        JudgeCase{"ПРИВЕТ", "привет", true, "Cyrillic lower-cased"}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return test::caseName(info.param.why); });

TEST(VoltamotTest, ParaulaUnicaNamesTheAlternativeAccepted) {
    test::ScopedPrefs prefs;
    Voltamot q = test::makeQuestion("coche#auto#automóvil");
    EXPECT_EQ(q.getParaulaUnica(), "coche");
    EXPECT_EQ(q.getParaulaUnica("coche"), "coche");
    // autos begins with aut, the cut form of auto, but not with automovi, so the second
    // alternative is named.
    EXPECT_EQ(q.getParaulaUnica("autos"), "auto");
    // "automovil" begins both "aut" and "automovi": the last match wins.
    EXPECT_EQ(q.getParaulaUnica("automovil"), "automóvil");
    // A text that matches no alternative falls back to the first one, the same result as calling
    // without an argument.
    EXPECT_EQ(q.getParaulaUnica("nada"), "coche");
    EXPECT_EQ(q.getParaulaUnica("autonóvil"), "automóvil");  // one wrong letter names its alternative too
    Voltamot single = test::makeQuestion("perro");
    EXPECT_EQ(single.getParaulaUnica("perr"), "perro");
}

// Even a debug log is read by players: no judgement writes the answer.
TEST(VoltamotTest, JudgingLogsNoAnswer) {
    test::ScopedPrefs prefs;
    // The debug flag is static and shared with other tests, so its old value is put back before
    // the expectations run.
    const bool wasDebug = Logs::isDebug;
    Logs::isDebug = true;
    test::CapturedLogs logs;
    Voltamot q = test::makeQuestion("serpiente#culebra");
    // Covers a refused answer, an accepted one and the naming of an alternative. As the player
    // types serpiente and culebra here, the typed text must stay out of the log too when it
    // matches.
    q.esCorrect("sapo");
    q.esCorrect("serpiente");
    q.getParaulaUnica("culebra");
    Logs::isDebug = wasDebug;
    EXPECT_FALSE(logs.contains("serpiente"));
    EXPECT_FALSE(logs.contains("culebra"));
}

// Case, accents and outer blanks are still folded, but the ordinary tolerance is gone: neither a
// missing last letter nor extra letters pass.
TEST(VoltamotTest, EscaleraNeedsTheWholeWord) {
    test::ScopedPrefs prefs;
    Voltamot q = test::makeQuestion("Camión#camion");
    EXPECT_TRUE(q.esCorrectEscalera(" CAMION "));
    EXPECT_FALSE(q.esCorrectEscalera("camio"));
    EXPECT_FALSE(q.esCorrectEscalera("camiones"));
}

TEST(VoltamotTest, AccessorsDecryptAndTidy) {
    test::ScopedPrefs prefs;
    Voltamot q = test::makeQuestion("árbol#arbre", "planta con tronco");
    // Puts blanks around the stored text; the accessors must still find the word inside.
    q.paraula = "  " + q.paraula + " ";
    EXPECT_EQ(q.getParaula(), "árbol#arbre");
    EXPECT_EQ(q.getParaulaUnicaNeta(), "arbol");
    EXPECT_EQ(q.getDescripcio(), "Planta con tronco");
    // A question that was never filled has to give empty texts and raise no error.
    Voltamot empty;
    EXPECT_EQ(empty.getParaula(), "");
    EXPECT_EQ(empty.getDescripcio(), "");
    EXPECT_EQ(test::makeQuestion("x", "ñu africano").getDescripcio(), "Ñu africano");
}

// The letter is stored as a number, and the saved language decides what it stands for: 14 is Ñ in
// Spanish and N in English, so the same object changes its answer when the language changes.
// isComenca is true for Ñandú, which begins with its letter, and false for taxi, which only
// contains the X. A number beyond the alphabet, such as 40, gives an empty letter.
TEST(VoltamotTest, LetterAndBeginsWithFollowTheLanguage) {
    test::ScopedPrefs prefs;
    Idioma::saveIdioma("es");
    Voltamot nandu = test::makeQuestion("Ñandú", "ave", 14);
    EXPECT_EQ(nandu.getLletra(), "Ñ");
    EXPECT_TRUE(nandu.isComenca());
    Voltamot taxi = test::makeQuestion("taxi", "coche", 23);  // X in Spanish
    EXPECT_EQ(taxi.getLletra(), "X");
    EXPECT_FALSE(taxi.isComenca());
    Idioma::saveIdioma("en");
    EXPECT_EQ(nandu.getLletra(), "N");  // letter 14 of the English alphabet
    Voltamot outOfRange = test::makeQuestion("a", "b", 40);
    EXPECT_EQ(outOfRange.getLletra(), "");
}

// Vowels lose their accents, while ñ, ç and ÿ are only lower-cased and keep their marks. Blanks
// and tabs go at the ends; inner blanks, apostrophes and hyphens stay, so they count when answers
// are compared.
TEST(VoltamotTest, ClearTextFoldsOnlyWhatTheGameFolds) {
    const std::pair<const char*, const char*> cases[] = {
        {"ÁRBOL", "arbol"}, {"ÑANDÚ", "ñandu"}, {"ÉCOLE", "ecole"}, {"Ç", "ç"},
        {"àáäâèéëêìíïîòóöôùúüû", "aaaaeeeeiiiioooouuuu"}, {"ÀÁÄÂÈÉËÊÌÍÏÎÒÓÖÔÙÚÜÛ", "aaaaeeeeiiiioooouuuu"},
        {"  l'été d'or \t", "l'ete d'or"}, {"Pont-l'Évêque", "pont-l'eveque"}, {"ÿ Ÿ", "ÿ ÿ"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Voltamot::clearTextStatic(in), out) << in;
}

}  // namespace
}  // namespace letrario
