/*
 * Feeds small tab-separated tables to Idioma and checks which text comes back for a tag, then does
 * the same for the praise phrases of Frases and for the table shipped with the game. The language
 * is a stored preference that has to be set before a table is read, since it decides the column.
 * Idioma and Frases hold their state statically: texts, callback and cached phrases outlive a load
 * and a test, so the tests replace or clear what they depend on.
 */
#include <gtest/gtest.h>

#include <set>

#include "localisation/Frases.h"
#include "localisation/Idioma.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

class TranslationsTest : public ::testing::Test {
protected:
    // The preference comes first: the update is given only the text and takes the language from
    // the store.
    void load(const std::string& language, const std::string& text) {
        prefs.store().setString("IDIOMA", language);
        Idioma::updateTranslationsFrom(text);
    }
    test::ScopedPrefs prefs;
    test::CapturedLogs logs;
};

TEST_F(TranslationsTest, HeaderChoosesTheColumnWithoutRegardToCase) {
    const std::string table = "key\tES\ten\nhola\tHola\tHello\n";
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"es", "Hola"}, {"en", "Hello"}, {"ru", "Hola"}};  // no "ru" column: column 1
    for (const auto& c : cases) {
        load(c.code, table);
        EXPECT_EQ(Idioma::getText("hola"), c.text) << c.code;
    }
}

TEST_F(TranslationsTest, LookupsFallBackToTheTagAndBreakLines) {
    // A cell of spaces counts as missing, so "blank" shows its own tag. Tags are trimmed, so
    // "padded" is found without its spaces. The last entry needs capitals beyond ASCII, for á and
    // ñ.
    load("es", "key\tes\nblank\t   \nbr\tA<br>B\n  padded  \tTrimmed tag\nup\tárbol ñandú\n");
    EXPECT_EQ(Idioma::getText("blank"), "blank");
    EXPECT_EQ(Idioma::getText("missing"), "missing");
    EXPECT_EQ(Idioma::getText("br"), "A\nB");
    EXPECT_EQ(Idioma::getText("padded"), "Trimmed tag");
    EXPECT_EQ(Idioma::getTextUp("up"), "ÁRBOL ÑANDÚ");
}

TEST_F(TranslationsTest, TheLastLineWinsAndTheDictionaryIsNeverEmptied) {
    load("es", "key\tes\ten\nsame\tuno\tone\nsame\tdos\ttwo\nonly_es\tsolo\n");
    EXPECT_EQ(Idioma::getText("same"), "dos");
    // The line for only_es ends after the Spanish cell. A load writes over the entries it has a
    // text for and leaves the others, so "solo" from the first load is still there.
    load("en", "key\tes\ten\nsame\tuno\tone\nsame\tdos\ttwo\nonly_es\tsolo\n");
    EXPECT_EQ(Idioma::getText("same"), "two");
    EXPECT_EQ(Idioma::getText("only_es"), "solo") << "a line without the column keeps the old text";
}

// Damaged resources never crash and keep what can be read.
TEST_F(TranslationsTest, RaggedResourcesAreReadAsFarAsTheyGo) {
    // All rows are read with "en" as the language. The table headed "titulo, fr" has no such
    // column, so column 1 answers with "seul"; the tag "nothing" is in none of the tables and
    // comes back as itself. The byte order mark must not keep the header from being recognised.
    const struct {
        const char* name;
        std::string text;
        const char* tag;
        const char* expected;
    } cases[] = {
        {"too few cells", "key\tes\ten\nshort\tcorto\nfull\tlleno\tfull\n", "full", "full"},
        {"carriage returns only", "key\tes\ten\rone\tuno\tone\rtwo\tdos\ttwo\r", "two", "two"},
        {"CRLF", "key\tes\ten\r\none\tuno\tone\r\n", "one", "one"},
        {"stray carriage return inside a line", "key\tes\ten\nbad\tma\rlo\tbad\nok\tbien\tfine\n", "ok", "fine"},
        {"no header match and one column", "titulo\tfr\nsolo\tseul\n", "solo", "seul"},
        {"header only", "key\tes\ten\n", "nothing", "nothing"},
        {"empty text", "", "nothing", "nothing"},
        {"byte order mark", "\xEF\xBB\xBFkey\tes\ten\nbom\tbom es\tbom en\n", "bom", "bom en"},
    };
    for (const auto& c : cases) {
        load("en", c.text);
        EXPECT_EQ(Idioma::getText(c.tag), c.expected) << c.name;
    }
}

TEST_F(TranslationsTest, SpanishOnlyEntriesFollowTheLanguage) {
    std::vector<bool> shown;
    bool alive = true;
    // The callback's result tells Idioma whether to keep it: false means that its owner is gone.
    Idioma::spanishOnlyEntries = [&](bool show) {
        if (alive) shown.push_back(show);
        return alive;
    };
    load("es", "key\tes\n");
    load("fr", "key\tes\n");
    load("es", "key\tes\n");
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    alive = false;  // the main menu is gone
    // This load calls the callback once more, gets false and drops it. That must happen before the
    // test ends, because the lambda refers to local variables and a later load would otherwise
    // call it after they are gone.
    load("fr", "key\tes\n");
    EXPECT_FALSE(Idioma::spanishOnlyEntries);
}

TEST_F(TranslationsTest, PraiseFollowsTheScoreAndTheLanguage) {
    // The cases agree with top praise from one and a half times the goal: for 3 that is 4.5, so 4
    // is Regular and 5 is MuyBien; for 10 it is 15, which already counts. A score below the goal
    // gives Mal only when the third value allows it, so 0 of 10 without it stays Regular.
    const struct {
        int score, goal;
        bool mal;
        Frases::Kind kind;
    } cases[] = {
        {5, 3, true, Frases::Kind::MuyBien}, {4, 3, true, Frases::Kind::Regular}, {3, 3, true, Frases::Kind::Regular},
        {2, 3, true, Frases::Kind::Mal},     {0, 3, true, Frases::Kind::Mal},     {0, 10, false, Frases::Kind::Regular},
        {14, 10, false, Frases::Kind::Regular}, {15, 10, false, Frases::Kind::MuyBien},
    };
    for (const auto& c : cases) EXPECT_EQ(Frases::kindFor(c.score, c.goal, c.mal), c.kind) << c.score << "/" << c.goal;

    std::string table = "key\tes\ten\n";
    for (int i = 1; i <= 7; ++i) table += "muyBien" + std::to_string(i) + "\tbien" + std::to_string(i) + "\tgood" + std::to_string(i) + "\n";
    // The dictionary keeps what earlier loads put in it, so the poor-score phrases are blanked
    // here rather than assumed absent.
    for (int i = 1; i <= 7; ++i) table += "mal" + std::to_string(i) + "\t \t \n";
    load("es", table);
    Frases::idiomaGuardat.clear();  // phrases cached by an earlier test are read again
    // A fixed seed makes the 200 draws the same in every run, so finding all seven phrases does
    // not depend on luck.
    Frases::seed(1);
    std::set<std::string> phrases;
    for (int i = 0; i < 200; ++i) phrases.insert(Frases::getString(9, 3, true));
    EXPECT_EQ(phrases.size(), 7u) << "every phrase of the list can come";
    EXPECT_EQ(phrases.count("bien1"), 1u);
    // The cache is not cleared this time: the change of language alone has to renew the phrases.
    load("en", table);
    EXPECT_EQ(Frases::getString(9, 3, true).substr(0, 4), "good");
    EXPECT_EQ(Frases::getString(0, 3, true).substr(0, 3), "mal") << "a missing text shows its tag";
}

}  // namespace
}  // namespace letrario

namespace letrario {
namespace {

// The shipped table gives each language its own quotation marks and exclamations: no Spanish
// opening mark outside Spanish, French marks spaced.
TEST(ShippedTranslationsTest, EachLanguageQuotesAndExclaimsItsOwnWay) {
    test::ScopedPrefs prefs;
    // The folder has to be known before updateTranslations() reads the table from it.
    Idioma::setResourcesFolder(std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources");
    const struct {
        const char* language;
        const char* quoted;
    } cases[] = {{"es", "«A»"}, {"en", "“A”"}, {"fr", "«\u00a0A\u00a0»"}, {"de", "„A“"}, {"hu", "„A”"}, {"ru", "«A»"}};
    for (const auto& c : cases) {
        prefs.store().setString("IDIOMA", c.language);
        Idioma::updateTranslations();
        EXPECT_EQ(Idioma::quoted("A"), c.quoted) << c.language;
    }
    // Spanish is left out because there the opening marks are correct.
    for (const char* language : {"en", "fr", "pt", "it", "de", "ca", "hu", "ru"}) {
        prefs.store().setString("IDIOMA", language);
        Idioma::updateTranslations();
        for (const char* tag : {"time_up", "daily_coins", "rosco_completado", "quoted"}) {
            const std::string text = Idioma::getText(tag);
            EXPECT_EQ(text.find("¡"), std::string::npos) << language << " " << tag << ": " << text;
            EXPECT_EQ(text.find("¿"), std::string::npos) << language << " " << tag << ": " << text;
        }
    }
}

}  // namespace
}  // namespace letrario
