/*
 * Loads the pair selection scene in a headless game and checks its rows, its total, what a tap
 * stores and how the list scrolls. Scores and language must be set before the scene is opened,
 * because each check reads what the screen built from them. Rows count from 0 while the saved pair
 * number counts from 1, so row 0 holds the best saved under 1. Component pointers are looked up
 * again after a load, since they belong to the scene that was open.
 */
#include <gtest/gtest.h>

#include "content/VariablesTemes.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "modes/letra/CanvasLetraTemes.h"
#include "modes/letra/LetraTestSupport.h"
#include "progress/GamePrefs.h"

namespace letrario {
namespace {

using test::LetraGame;

constexpr const char* kLetra = GamePrefs::LETRA_BEST_SCORE_SAVED;

class LetraSelectionTest : public ::testing::Test {
protected:
    CanvasLetraTemes* list() { return g.driver.world().findComponent<CanvasLetraTemes>(); }
    ScrollView* scroll() { return g.driver.component<ScrollView>("Canvas/List"); }
    void openList() {
        g.driver.loadScene("LetraSelectTema");
        g.driver.advanceFrames(2);
    }
    LetraGame g;
};

// The pairs are the same in every language; the bests are the language's own.
TEST_F(LetraSelectionTest, EveryLanguageListsTheSeventySixPairsInOrderWithItsBests) {
    GamePrefs::saveBestScore(kLetra, "es", 1, 4);
    GamePrefs::saveBestScore(kLetra, "es", 76, 3);
    GamePrefs::saveBestScore(kLetra, "en", 2, 7);
    // The Spanish total is 4 + 3 = 7, from the first and last pairs, so a sum that missed either
    // end of the list would show. English reaches 7 with one pair. French and Russian have nothing
    // saved and must give 0.
    const struct {
        const char* language;
        int total;
    } cases[] = {{"es", 7}, {"en", 7}, {"fr", 0}, {"ru", 0}};
    for (const auto& c : cases) {
        Idioma::saveIdioma(c.language);
        Idioma::updateTranslations();
        openList();
        const auto buttons = list()->buttons();
        // A fatal check, because buttons[75] is read below.
        ASSERT_EQ(buttons.size(), 76u) << c.language;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const std::string path = buttons[i]->gameObject().path();
            EXPECT_EQ(g.driver.text(path + "/TextLletra"), VariablesTemes::getLletrasLetra(static_cast<int>(i))) << path;
            EXPECT_FALSE(g.driver.isActive(path + "/ImageCandau")) << "every pair is open";
        }
        EXPECT_EQ(g.driver.text(buttons[0]->gameObject().path() + "/TextLletra"), "AC");
        EXPECT_EQ(g.driver.text(buttons[75]->gameObject().path() + "/TextLletra"), "SU");
        EXPECT_EQ(g.driver.text("Canvas/Header/TotalBadge/TextTotal"), std::to_string(c.total)) << c.language;
        // The total is static and outlives the scene: if opening the list did not start it afresh,
        // English would give 14 after Spanish.
        EXPECT_EQ(CanvasLetraTemes::totalEncerts, c.total) << c.language;
    }
}

TEST_F(LetraSelectionTest, APairShowsItsBestAndAStarOnceMastered) {
    GamePrefs::saveBestScore(kLetra, "es", 1, 3);
    GamePrefs::saveBestScore(kLetra, "es", 2, 2);
    openList();
    const auto buttons = list()->buttons();
    // The star fills at a best of 3: row 0 has 3, row 1 stops at 2, and row 2 was never played, so
    // it reads "0".
    const struct {
        size_t index;
        const char* best;
        const char* star;
    } cases[] = {{0, "3", "star"}, {1, "2", "star_empty"}, {2, "0", "star_empty"}};
    for (const auto& c : cases) {
        const std::string path = buttons[c.index]->gameObject().path();
        EXPECT_EQ(g.driver.text(path + "/TextBestScore"), c.best) << path;
        EXPECT_EQ(g.driver.component<Image>(path + "/Star")->sprite(), c.star) << path;
    }
}

TEST_F(LetraSelectionTest, ATapStoresThePairAndOpensTheRace) {
    openList();
    const auto* second = list()->buttons()[1];  // "AD"
    ASSERT_TRUE(g.driver.click(second->gameObject().path()));
    g.driver.advanceFrames(1);
    // Row 1 is stored as pair 2.
    EXPECT_EQ(g.driver.settings().getInt("temaRoscos"), 2);
    EXPECT_EQ(g.driver.settings().getString("lletras"), "AD");
    EXPECT_EQ(g.scene(), "LetraGameScene");
}

// The list is longer than the screen: a drag anywhere in it and the keys move it, and a bar
// beside it shows how far down it is.
TEST_F(LetraSelectionTest, TheListScrollsAndShowsWhereItIs) {
    openList();
    ScrollView* s = scroll();
    ASSERT_TRUE(s->canScroll());
    Vec2 topMin, topMax;
    ASSERT_TRUE(s->scrollbarRect(topMin, topMax)) << "the bar says there is more below";
    // 1 is the top of the list and 0 its end.
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1);

    g.driver.pressKey(Key::Down);
    EXPECT_LT(s->verticalNormalizedPosition(), 1);
    g.driver.pressKey(Key::End);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0);
    Vec2 endMin, endMax;
    ASSERT_TRUE(s->scrollbarRect(endMin, endMax));
    // Screen y grows upwards, so a lower bar has the smaller y.
    EXPECT_LT(endMax.y, topMax.y) << "the bar follows";
    g.driver.pressKey(Key::Home);
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1);

    const auto buttons = list()->buttons();
    // Home has put the list back at 1, so any drop below 1 comes from this drag. Pulling row 15 up
    // to row 0 brings later rows into view.
    g.driver.drag(buttons[15]->gameObject().path(), buttons[0]->gameObject().path());
    EXPECT_LT(s->verticalNormalizedPosition(), 1) << "a drag that starts on a pair moves the list";
    EXPECT_EQ(g.scene(), "LetraSelectTema") << "and opens nothing";
}

}  // namespace
}  // namespace letrario
