/*
 * Checks the list of duel letters and the way from a button to the duel it opens. Three numbers
 * are kept apart here: the level, which is a place in the list, the letter's number in the
 * player's alphabet, and its number in the alphabet of the questions. The list is ordered by
 * language, and its bests are stored by language and level. The tests therefore set the language
 * and the scores first, open the list, and compare the texts on its buttons; the last one calls
 * the mapping functions directly.
 */
#include <gtest/gtest.h>

#include "content/VariablesTemes.h"
#include "engine/Image.h"
#include "modes/duelo/ButtonDueloTemaPref.h"
#include "modes/duelo/CanvasDueloTemes.h"
#include "modes/duelo/DueloLletres.h"
#include "modes/duelo/DueloTestSupport.h"
#include "progress/GamePrefs.h"

namespace letrario {
namespace {

using test::DueloGame;

constexpr const char* kDuelo = GamePrefs::DUELO_BEST_SCORE_SAVED;

class DueloSelectionTest : public ::testing::Test {
protected:
    // Belongs to the scene now loaded, so it is looked up again after each openList().
    CanvasDueloTemes* list() { return g.driver.world().findComponent<CanvasDueloTemes>(); }
    void openList() {
        g.driver.loadScene("DueloSelectTema");
        g.driver.advanceFrames(2);
    }
    // Joins the letters of the buttons in list order, so one string comparison checks order,
    // number and missing letters together.
    std::string letters() {
        std::string out;
        for (auto* b : list()->buttons()) out += g.driver.text(b->gameObject().path() + "/TextLletra");
        return out;
    }
    DueloGame g;
};

// Best scores are kept per language: each list shows its own language's order, bests and total.
TEST_F(DueloSelectionTest, EachLanguageListsItsOwnOrderBestsAndTotal) {
    // Spanish has 4 + 2 = 6 points, English 7 and French 1, the last on level 24, the end of its
    // list.
    GamePrefs::saveBestScore(kDuelo, "es", 1, 4);
    GamePrefs::saveBestScore(kDuelo, "es", 3, 2);
    GamePrefs::saveBestScore(kDuelo, "en", 2, 7);
    GamePrefs::saveBestScore(kDuelo, "fr", 24, 1);
    const struct {
        const char* language;
        const char* order;
        int total;
    } cases[] = {
        {"es", "EAOSRNIDLCTUMPBGVYQHFZJÑX", 6},
        {"en", "ETAOINSHRDLCUMWFGYPBVKJXQZ", 7},
        {"fr", "ESAITNRULODCPMVQFBGHJXYZ", 1},
        {"it", "ESAITNRULODCPMVQFBGHJXYZ", 0},
        // Portuguese reads the English questions with the Spanish order: they have no Ñ.
        {"pt", "EAOSRNIDLCTUMPBGVYQHFZJX", 0},
        {"ca", "EAOSRNIDLCTUMPBGVYQHFZJÑX", 0},
    };
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        openList();
        EXPECT_EQ(letters(), c.order) << c.language;
        EXPECT_EQ(g.driver.text("Canvas/Header/TotalBadge/TextTotal"), std::to_string(c.total)) << c.language;
        // The total is static and the languages run one after another: it must fall from 7 to 1
        // and then to 0, so each opening has to count afresh.
        EXPECT_EQ(CanvasDueloTemes::totalEncerts, c.total) << c.language;
    }
}

TEST_F(DueloSelectionTest, AButtonShowsItsBestAndAStarOnceMastered) {
    GamePrefs::saveBestScore(kDuelo, "es", 1, 3);
    GamePrefs::saveBestScore(kDuelo, "es", 2, 2);
    openList();
    const auto& buttons = list()->buttons();
    // Guards the fixed indexes 0 to 2 used below.
    ASSERT_GE(buttons.size(), 3u);
    const struct {
        size_t index;
        const char* best;
        const char* star;
    } cases[] = {{0, "3", "star"}, {1, "2", "star_empty"}, {2, "0", "star_empty"}};
    // The star comes at 3 points and is still empty at 2. Level 3 has no stored score and shows 0.
    for (const auto& c : cases) {
        const std::string path = buttons[c.index]->gameObject().path();
        EXPECT_EQ(g.driver.text(path + "/TextBestScore"), c.best) << path;
        EXPECT_EQ(g.driver.component<Image>(path + "/Star")->sprite(), c.star) << path;
        EXPECT_FALSE(g.driver.isActive(path + "/ImageCandau")) << "every letter is open";
    }
}

TEST_F(DueloSelectionTest, ATapStoresTheLevelAndItsLetterAndOpensTheDuel) {
    openList();
    const auto* second = list()->buttons()[1];  // "A" in Spanish
    ASSERT_TRUE(g.driver.click(second->gameObject().path()));
    g.driver.advanceFrames(1);
    // Index 1 is level 2, but its letter A is number 1 in the alphabet. Swapping the two settings
    // would open another letter or credit the score to another level.
    EXPECT_EQ(g.driver.settings().getInt("temaRoscos"), 2);
    EXPECT_EQ(g.driver.settings().getInt("lletra"), 1);
    EXPECT_EQ(g.scene(), "DueloGameScene");
}

// A level plays the letter it shows in every language, whatever alphabet its questions number
// their letters in: L is 11th in the Spanish and Italian alphabets but 12th in the English one.
TEST_F(DueloSelectionTest, ALevelPlaysTheLetterItShows) {
    const struct {
        const char* language;
        const char* clue;
    } cases[] = {
        {"es", "Es-l-luna"}, {"ca", "Es-l-luna"}, {"en", "En-l-lemon"},
        {"pt", "En-l-lemon"}, {"it", "En-l-lemon"}, {"de", "En-l-lemon"},
    };
    // The clues also show which questions are read: Catalan shares the Spanish ones, while
    // Portuguese, Italian and German use the English ones.
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        openList();
        const ButtonDueloTemaPref* level = nullptr;
        for (auto* b : list()->buttons()) {
            // Found by the letter it shows, because its place differs: L is the 9th button in
            // Spanish and the 11th in English.
            if (g.driver.text(b->gameObject().path() + "/TextLletra") == "L") level = b;
        }
        ASSERT_NE(level, nullptr) << c.language;
        ASSERT_TRUE(g.driver.click(level->gameObject().path())) << c.language;
        // Waits out the first second, in which the answer button is still asleep, so that the
        // answer below is taken.
        g.driver.advanceSeconds(1.0);
        ASSERT_EQ(g.scene(), "DueloGameScene") << c.language;
        EXPECT_EQ(g.driver.text("Canvas/StatusCard/LetterTile/TextLletra"), "L") << c.language;
        EXPECT_EQ(g.clue(), c.clue) << c.language;
        EXPECT_EQ(g.driver.text("Canvas/ClueCard/TextEmpiezaPor"), Idioma::getText("empieza") + " " + Idioma::quoted("L")) << c.language;
        // A scored answer shows that the question drawn belongs to the letter, not just that the
        // heading names it.
        g.answerRight();
        EXPECT_EQ(CanvasGameDuelo::puntuation, 1) << c.language;
    }
}

TEST_F(DueloSelectionTest, LettersAreMappedByTheirTextNotTheirNumber) {
    const struct {
        const char* language;
        const char* letter;
        int database;  // its number in the questions' alphabet; 0: they have no such letter
    } cases[] = {
        {"es", "L", 11}, {"es", "Ñ", 14}, {"en", "L", 12}, {"en", "K", 11}, {"it", "L", 12},
        {"pt", "L", 12}, {"pt", "Z", 26}, {"pt", "Ñ", 0}, {"fr", "Z", 24},
    };
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        int lletra = 0;
        // Looks for the letter's own number by its text, trying more numbers than the 27 letters
        // of the Spanish alphabet. Finding none leaves 0, which stops the test below.
        for (int n = 1; n <= 30; ++n) {
            if (DueloLletres::getTextLletra(n) == c.letter) lletra = n;
        }
        ASSERT_NE(lletra, 0) << c.language << " " << c.letter;
        // The player's number goes in and the questions' number comes out. Portuguese numbers an Ñ
        // of its own, but the English questions it reads have none, so the result is 0.
        EXPECT_EQ(DueloLletres::getLletraBDD(lletra), c.database) << c.language << " " << c.letter;
    }
    // Numbers outside the alphabet give 0, and no question is drawn for them.
    EXPECT_EQ(DueloLletres::getLletraBDD(0), 0);
    EXPECT_EQ(DueloLletres::getLletraBDD(99), 0);
    EXPECT_FALSE(DueloLletres::getPregunta(99).has_value());
    EXPECT_EQ(DueloLletres::getLletraNivell(0), 0);
    // Levels count from 1 to the length of the list, so 0 and one past the end both have no
    // letter.
    EXPECT_EQ(DueloLletres::getLletraNivell(VariablesTemes::getTemesLenghtDueloStatic() + 1), 0);
}

}  // namespace
}  // namespace letrario
