#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/QuestionArchive.h"
#include "content/QuestionSources.h"
#include "content/StringUtil.h"
#include "engine/Utf8.h"
#include "util/TextUtil.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

TEST(QuestionSourcesTest, DerivedKeysFoldAsTheGameDoes) {
    // Vowel accents fold away, but ñ and ç stay letters of their own and sort after z.
    // Apostrophes, hyphens and blanks are dropped: "l'été" leaves l, e, t, e, hence "eelt" and a
    // length of 4. For "pez espada#emperador" only the nine letters before the # count.
    const struct {
        const char* answer;
        const char* pordre;
        int mida;
    } cases[] = {
        {"camión", "acimno", 6},
        {"Ñandú", "adnuñ", 5},          // ñ sorts after z
        {"pez espada#emperador", "aadeeppsz", 9},  // the main answer only; blanks are not letters
        {"l'été", "eelt", 4},
        {"arco-iris", "aciiorrs", 8},
        {"Garçon", "agnorç", 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuestionSources::pordreOf(c.answer), c.pordre) << c.answer;
        EXPECT_EQ(QuestionSources::midaOf(c.answer), c.mida) << c.answer;
    }
}

TEST(QuestionSourcesTest, BuiltArchiveHoldsTheRowsEncrypted) {
    test::TempDir dir;
    test::writeFixtureArchive(dir.path(), "ES", {{3, "Ñ", 2, 4, "piñata#piñatas", "Recipiente lleno de dulces que se rompe."},
                                                 {1, "C", 1, 2, "camión", "Vehículo grande de carga."}});
    // Extraction must leave the finished file only, with no .part file beside it. The member
    // called ES.rar is opened below as an SQLite database, whatever its extension says.
    QuestionArchive::extractMember(dir / "ES.zip", "ES.rar", dir / "ES.rar");
    EXPECT_FALSE(std::filesystem::exists(dir / "ES.rar.part"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "ES.rar").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT tema, lletra, nivell, nivellt, nivellkids, paraula, \"desc\", pordre, mida FROM Voltamot",
                                 -1, &st, nullptr),
              SQLITE_OK);
    // The query has no ORDER BY, and the test expects the rows as they were written: the theme 3
    // row first, though the other belongs to theme 1.
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 3);
    EXPECT_EQ(sqlite3_column_int(st, 1), 14);  // Ñ is the 14th Spanish letter
    EXPECT_EQ(sqlite3_column_int(st, 2), 2);
    EXPECT_EQ(sqlite3_column_int(st, 4), 4);
    // The text is copied into a std::string because SQLite's pointer is valid only until the
    // statement moves on or is finalised.
    std::string paraula = reinterpret_cast<const char*>(sqlite3_column_text(st, 5));
    std::string desc = reinterpret_cast<const char*>(sqlite3_column_text(st, 6));
    EXPECT_EQ(paraula.find("piñata"), std::string::npos);
    EXPECT_EQ(StringUtil::DecryptUsernamePassword(paraula), "piñata#piñatas");
    EXPECT_EQ(StringUtil::DecryptUsernamePassword(desc), "Recipiente lleno de dulces que se rompe.");
    // Key and length are stored unencrypted and come from the main answer alone: piñata gives
    // "aaiptñ" and 6, and the alternative piñatas adds nothing.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 7)), "aaiptñ");
    EXPECT_EQ(sqlite3_column_int(st, 8), 6);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 1), 3);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // The statement goes before the connection, since sqlite3_close refuses to close a database
    // that still has open statements.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Each bad source is reported at its line with a message naming the fault.
TEST(QuestionSourcesTest, BadRowsAreReportedWithTheirLine) {
    const std::string header = std::string(QuestionSources::kHeader) + "\n";
    const struct {
        std::string text;
        int line;
        const char* fragment;
    } cases[] = {
        {header + "1\tA\t1\t2\tárbol\n", 2, "ragged row"},
        {header + "1\tA\t1\t2\t\tUna pista.\n", 2, "empty answer"},
        {header + "1\tA\t1\t2\tárbol\t \n", 2, "empty clue"},
        {header + "1\tK\t1\t2\tkiwi\tFruta peluda.\n", 2, "not in the ES alphabet"},
        {header + "1\tB\t1\t2\tperro\tAnimal que ladra.\n", 2, "neither begins with nor contains B"},
        {header + "1\tN\t1\t2\tñu\tAntílope africano.\n", 2, "neither begins with nor contains N"},
        {header + "1\tA\t1\t2\tárbol\tEl ARBOL del patio.\n", 2, "gives the answer"},
        {header + "1\tA\t1\t2\tárbol#arbusto\tUn arbusto alto.\n", 2, "gives the answer 'arbusto'"},
        {header + "1\tA\t1\t2\tárbol#\tPlanta grande.\n", 2, "empty alternative"},
        {header + "x\tA\t1\t2\tárbol\tPlanta grande.\n", 2, "not a theme number"},
        {header + "1\tA\t1\t2\tárbol\tPlanta.\n1\tA\t1\t3\tabeto\tConífera.\n", 3, "already has a question at"},
        {header + "1\tA\t1\t2\tárbol\tPlanta.\n1\tA\t2\t2\tabeto\tConífera.\n", 3, "timed rosco 2 already has"},
        {header + "1\tA\t1\t2\tárbol\tPlanta.\n1\tB\t1\t3\tarbol\tOtra.\n", 3, "repeats in theme 1 rosco 1"},
        {"tema\tletra\n", 1, "header must name"},
        {"", 1, "header line is missing"},
    };
    for (const auto& c : cases) {
        QuestionSources::Loaded loaded;
        QuestionSources::parse(c.text, "animales.tsv", "ES", loaded);
        auto checked = QuestionSources::check(loaded.rows, "ES");
        // Some faults are found while parsing and others only by check, so both lists are joined
        // and a case need not say which stage reports it.
        checked.insert(checked.begin(), loaded.issues.begin(), loaded.issues.end());
        bool found = false;
        for (const auto& issue : checked) {
            if (issue.severity == ContentIssue::Severity::Error && issue.line == c.line &&
                issue.message.find(c.fragment) != std::string::npos) {
                found = true;
                // rfind with position 0 can match only at the start, so this asks that the printed
                // issue begins with file, line and severity.
                EXPECT_EQ(issue.text().rfind("animales.tsv:" + std::to_string(c.line) + ": error: ", 0), 0u);
            }
        }
        EXPECT_TRUE(found) << "expected '" << c.fragment << "' at line " << c.line << " for:\n" << c.text;
    }
}

TEST(QuestionSourcesTest, GoodRowsPassAndMissingCellsAreWarnings) {
    // The letter need not open the answer: taxi is filed under X and araña under Ñ because they
    // contain it, while Ávila counts as beginning with A once its accent is folded.
    auto rows = test::sourceRows("ES", {{1, "X", 1, 2, "taxi", "Coche de alquiler con conductor."},
                                        {1, "Ñ", 1, 3, "araña", "Tiene ocho patas y teje."},
                                        {1, "A", 2, 1, "Ávila", "Ciudad amurallada de Castilla."},
                                        // rows of one series only: level 0 in the other is no rosco
                                        {2, "B", 1, 0, "barco", "Navega por el mar."},
                                        {2, "B", 2, 0, "bota", "Calzado alto."},
                                        {2, "B", 0, 1, "bote", "Lancha pequeña."},
                                        {2, "B", 0, 2, "balsa", "Tablas atadas que flotan."}});
    auto issues = QuestionSources::check(rows, "ES");
    // Three rows cannot hold the ladders' words: those gaps are errors of the set, not of a row.
    for (const auto& issue : issues) {
        if (issue.message.starts_with("Escalera: ladder ")) continue;
        EXPECT_EQ(issue.severity, ContentIssue::Severity::Warning) << issue.text();
    }
    bool missing = false;
    // Theme 1 rosco 1 holds only X and Ñ, so its list of missing letters starts with A B. In the
    // timed rosco checked next, bote fills B, and the list therefore runs from A straight to C.
    for (const auto& issue : issues) missing |= issue.message.find("theme 1 rosco 1: missing A B") != std::string::npos;
    EXPECT_TRUE(missing);
    bool timedCell = false;
    for (const auto& issue : issues) timedCell |= issue.message.find("theme 2 timed rosco 1: missing A C") != std::string::npos;
    EXPECT_TRUE(timedCell);
}

// Every answer field of a game screen holds the longest answer a player may have to type.
TEST(QuestionSourcesTest, AnswerFieldsHoldTheLongestAnswer) {
    const std::filesystem::path root(LETRARIO_SOURCE_DIR);
    size_t longest = 0;
    std::string longestAnswer;
    for (const char* content : {"ES", "FR", "EN"}) {
        for (const auto& row : QuestionSources::loadFolder(root / "resources" / "questions" / content, content).rows) {
            // Each alternative is measured on its own, since a player may type any of them. Length
            // is in characters, so an accented letter counts once although it takes two bytes.
            for (const auto& alternative : TextUtil::split(row.answer, '#')) {
                if (utf8::length(alternative) > longest) longest = utf8::length(alternative), longestAnswer = alternative;
            }
        }
    }
    // Without this guard a folder that yields no rows would leave longest at 0, and every field
    // would pass.
    ASSERT_GT(longest, 0u);
    int fields = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "resources" / "scenes")) {
        if (!entry.path().filename().string().ends_with("GameScene.json")) continue;
        std::ifstream in(entry.path());
        const auto scene = nlohmann::json::parse(in);
        // The lambda calls itself to reach nested nodes, which needs a named std::function
        // captured by reference; an auto variable could not be used inside its own initialiser.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                if (node.value("type", "") == "InputField") {
                    ++fields;
                    // A field that names no limit reads as 0, which the check below takes as
                    // unlimited. Any other limit must be at least the longest answer.
                    const int limit = node.value("characterLimit", 0);
                    EXPECT_TRUE(limit == 0 || limit >= static_cast<int>(longest))
                        << entry.path().filename() << ": limit " << limit << " cuts '" << longestAnswer << "'";
                }
                for (const auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (const auto& value : node) walk(value);
            }
        };
        walk(scene);
    }
    // Finding no InputField at all would pass every check above without testing anything, for
    // instance if the scenes named that type differently.
    EXPECT_GT(fields, 0);
}

// A short alternative is judged without the forgiving cut, so the author hears of each one at
// its row: an extra one (an abbreviation) stops the build, a short main answer is only worth a look.
TEST(QuestionSourcesTest, ShortAlternativesAreNamedAtTheirRow) {
    auto rows = test::sourceRows("ES", {{1, "T", 1, 2, "televisión#TV", "Aparato que muestra programas."},
                                        {1, "O", 1, 3, "oso", "Animal que hiberna."},
                                        {1, "P", 1, 4, "perro#chucho", "Animal que ladra."}});
    std::vector<std::string> named;
    for (const auto& issue : QuestionSources::check(rows, "ES")) {
        if (issue.message.find("short ") != 0) continue;
        // Cutting at the opening bracket drops the explanation after the message, so the test does
        // not depend on its wording.
        named.push_back("line " + std::to_string(issue.line) + ": " + issue.message.substr(0, issue.message.find(" (")));
        const auto expected = issue.line == 2 ? ContentIssue::Severity::Error : ContentIssue::Severity::Warning;
        EXPECT_EQ(issue.severity, expected) << issue.text();
    }
    EXPECT_EQ(named, (std::vector<std::string>{"line 2: short alternative 'TV'", "line 3: short answer 'oso'"}));
}

// Faults that only show across rows: a clue naming another answer of its own numbered rosco
// (untimed, and in Spanish timed) and the same clue twice stop the build; an answer standing in
// two themes may be meant (two senses, two clues), so it is only named.
TEST(QuestionSourcesTest, FaultsAcrossRowsAreNamedWhereTheyStand) {
    auto rows = test::sourceRows("ES", {{10, "H", 5, 0, "hueso", "Pieza dura del esqueleto."},
                                        {10, "C", 5, 0, "cráneo", "Hueso que protege el cerebro."},       // names H
                                        {10, "F", 0, 5, "fémur", "El hueso más largo del cuerpo."},       // other series
                                        {10, "T", 0, 5, "tibia", "Hueso de la pierna."},
                                        {10, "P", 0, 5, "peroné", "Compañero de la tibia."},              // names T, timed
                                        {1, "G", 1, 0, "gato", "Felino doméstico."},
                                        {8, "L", 1, 0, "leche", "felino doméstico!"},                     // the same clue
                                        {8, "G", 2, 0, "gato#minino", "Utensilio para levantar un coche."}});  // theme 1 too
    std::vector<std::string> found;
    for (const auto& issue : QuestionSources::check(rows, "ES")) {
        const auto& m = issue.message;
        if (m.starts_with("the clue names") || m.starts_with("the same clue") || m.find("also stands") != std::string::npos) {
            const char* severity = issue.severity == ContentIssue::Severity::Error ? "error " : "warning ";
            // The cut at the bracket drops the explanation, and the limit of 66 characters still
            // leaves room for the longest expected message, which has 65.
            found.push_back(std::to_string(issue.line) + " " + severity + m.substr(0, m.find(" (")).substr(0, 66));
        }
    }
    EXPECT_EQ(found, (std::vector<std::string>{
                         "3 error the clue names 'hueso', the answer of H in theme 10 rosco 5",
                         "6 error the clue names 'tibia', the answer of T in theme 10 timed rosco 5",
                         "8 error the same clue as fixture.tsv:7",
                         "9 warning answer 'gato' also stands in theme 1"}))
        << "the fémur clue names hueso, but hueso is in the untimed rosco, not in the fémur's";
}

// A clue that names another answer of its rosco in the plural (or the singular of a plural
// answer) hands it over just the same; a word that merely begins like the answer does not.
TEST(QuestionSourcesTest, AClueNamingAnotherAnswerInThePluralIsNamed) {
    struct Case {
        const char* answer;
        const char* clue;
        bool named;
    };
    // Plurals that change the ending count as well: luz and luces, berry and berries, jeu and
    // jeux. Marinero only starts like mar, and ruedo differs from rueda in its last letter. The
    // one-letter answer a is not taken to be named by "as".
    const Case cases[] = {
        {"rueda", "Vehículo de dos ruedas.", true},    {"luz", "Se encienden las luces.", true},
        {"berry", "Small berries on a bush.", true},   {"jeu", "Des jeux de société.", true},
        {"ruedas", "Tiene una rueda.", true},          {"mar", "Los mares del sur.", true},
        {"mar", "Marinero de agua dulce.", false},     {"rueda", "Ruedo de la plaza.", false},
        {"sal", "Saltos y carreras.", false},          {"a", "Sacó un as.", false},
    };
    for (const auto& c : cases) {
        auto rows = test::sourceRows("ES", {{4, "R", 1, 0, c.answer, "Clave de la fila."},
                                            {4, "B", 1, 0, "bicicleta", c.clue}});
        bool named = false;
        for (const auto& issue : QuestionSources::check(rows, "ES")) {
            if (issue.line == 3 && issue.message.starts_with("the clue names")) named = true;
        }
        EXPECT_EQ(named, c.named) << c.answer << " in «" << c.clue << "»";
    }
}

TEST(QuestionSourcesTest, FiguresOfABank) {
    // abeille stands in themes 1 and 2, so both its rows count as repeated. The ballon row has
    // level 0 in both series and so belongs to no rosco, yet it still counts for the duel, giving
    // B two questions with banane.
    auto rows = test::sourceRows("FR", {{1, "A", 1, 0, "abeille", "Insecte qui fait le miel."},
                                        {2, "A", 1, 0, "abeille", "Elle pique."},
                                        {2, "B", 1, 0, "banane", "Fruit jaune."},
                                        {6, "B", 0, 0, "ballon", "On le lance."}});
    const auto st = QuestionSources::stats(rows, "FR");
    EXPECT_EQ(st.questions, 4);
    EXPECT_EQ(st.repeatedAcrossThemes, 2) << "both rows of the shared answer count";
    // This stops the test before the indexing below could read past the end of a shorter vector.
    // Index 0 is A and index 1 is B.
    ASSERT_GE(st.dueloPerLetter.size(), 2u);
    EXPECT_EQ(st.dueloPerLetter[0], 2);
    EXPECT_EQ(st.dueloPerLetter[1], 2) << "a theme only the duel reads counts for the duel";
}

// A ladder is finished only when every one of its keys has a drawable word.
TEST(QuestionSourcesTest, ALadderKeyWithoutAWordIsAnError) {
    auto textOf = [](const std::vector<SourceRow>& rows, int ladder) {
        // The blank after the number matters: without it the prefix for ladder 1 would also match
        // ladders 10 to 19 and 100 onwards.
        std::string prefix = "Escalera: ladder " + std::to_string(ladder) + " ";
        for (const auto& issue : QuestionSources::check(rows, "ES")) {
            if (issue.message.starts_with(prefix)) {
                // This has to be an EXPECT, because ASSERT macros return without a value and
                // cannot be used in a lambda that returns a string. An empty result means the
                // ladder has no gap.
                EXPECT_EQ(issue.severity, ContentIssue::Severity::Error);
                return issue.message;
            }
        }
        return std::string();
    };
    std::vector<SourceRow> rows;
    // One word for each step of ladder 1, from four to nine letters: pata gives "aapt", plata
    // "aalpt", and so on up to parentela. Ladder 2 needs other keys and stays incomplete, which
    // shows that ladders are judged separately.
    const char* words[] = {"pata", "plata", "paleta", "planeta", "plantear", "parentela"};
    for (const char* w : words) rows.push_back(test::sourceRows("ES", {{7, "P", 0, 0, w, "Pista."}})[0]);
    EXPECT_EQ(textOf(rows, 1), "");
    EXPECT_NE(textOf(rows, 2), "");
    rows.erase(rows.begin() + 3);  // planeta
    EXPECT_EQ(textOf(rows, 1), "Escalera: ladder 1 has no word for the keys aaelnpt");
    // A withdrawn row is never drawn, so it does not fill its key.
    rows.push_back(test::sourceRows("ES", {{9, "P", 0, -1, "planeta", "Pista."}})[0]);
    EXPECT_EQ(textOf(rows, 1), "Escalera: ladder 1 has no word for the keys aaelnpt");
}

// A Letra group never gives one word twice, so a word in two themes is one word, and withdrawn rows are none.
TEST(QuestionSourcesTest, LetraCellsHoldTheDifferentDrawableWords) {
    // Casa and casa fold to one word, so AC at four letters holds casa and saco. The withdrawn
    // cosa has A, C and O and would otherwise show up under both AC and AO. acción is held in its
    // folded form, accion.
    auto rows = test::sourceRows("ES", {{8, "C", 1, 2, "casa", "Vivienda."},
                                        {7, "C", 1, 2, "Casa#hogar", "Donde se vive."},
                                        {15, "S", 1, 2, "saco", "Bolsa grande."},
                                        {7, "C", 2, -1, "cosa", "Objeto."},
                                        {3, "C", 3, 0, "acción", "Lo que se hace."}});
    auto cells = QuestionSources::letraCells(rows);
    auto wordsOf = [&](const std::string& pair, int length) {
        for (const auto& cell : cells) {
            if (cell.pair == pair && cell.length == length) return cell.words;
        }
        // A missing cell fails the test here, so it cannot pass for an empty one. Cells without
        // words must still exist, as AC 5 and SU 12 do below.
        ADD_FAILURE() << "no cell " << pair << " " << length;
        return std::vector<std::string>{};
    };
    EXPECT_EQ(wordsOf("AC", 4), (std::vector<std::string>{"casa", "saco"}));
    EXPECT_EQ(wordsOf("AO", 4), (std::vector<std::string>{"saco"}));
    EXPECT_EQ(wordsOf("CI", 6), (std::vector<std::string>{"accion"}));
    EXPECT_TRUE(wordsOf("AC", 5).empty());
    EXPECT_TRUE(wordsOf("SU", 12).empty());

    // The shortage arrives as a message starting with "Letra:" that names the cells with fewer
    // than four words. AC 4 is therefore in it with its two words, although those are enough for
    // the cell not to be empty.
    std::string letra;
    for (const auto& issue : QuestionSources::check(rows, "ES")) {
        if (issue.message.starts_with("Letra:")) letra = issue.message;
    }
    EXPECT_NE(letra.find("fewer than 4 different words"), std::string::npos) << letra;
    EXPECT_NE(letra.find("AC 4 (2)"), std::string::npos) << letra;
    EXPECT_NE(letra.find("AC 5 (0)"), std::string::npos) << letra;
}

}  // namespace
}  // namespace letrario
