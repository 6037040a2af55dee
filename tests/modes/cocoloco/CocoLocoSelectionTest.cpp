/*
 * Opens the theme list in a headless game and checks which themes it offers, the bests and total
 * it shows, and where its cards and keys lead. Language and stored bests are set before the list
 * scene is loaded, and the list is loaded again after they change. Cards are found by theme number
 * and not by position, so the random theme is card 16 even in a list of six. Clicking a card
 * stores its theme and opens the game.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "modes/cocoloco/ButtonCocoTemaPref.h"
#include "modes/cocoloco/CanvasCocoTemes.h"
#include "modes/cocoloco/CocoLocoTestSupport.h"
#include "progress/GamePrefs.h"
#include "settings/TemesPref.h"

namespace letrario {
namespace {

using test::CocoGame;

constexpr const char* kCoco = GamePrefs::COCO_BEST_SCORE_SAVED;

class CocoLocoSelectionTest : public ::testing::Test {
protected:
    // Looked up in the world on each call, so it finds the list of the scene now loaded.
    CanvasCocoTemes* list() { return g.driver.world().findComponent<CanvasCocoTemes>(); }
    // Goes straight to the list scene without passing the main screen, then runs a few frames
    // before anything is read or clicked.
    void openList() {
        g.driver.loadScene("CocoLocoSelectTema");
        g.driver.advanceFrames(3);
    }
    // Builds the path of a part inside a theme's card: card(16, "Name") gives
    // "Canvas/List/Content/Tema16/Name".
    std::string card(int tema, const std::string& part) {
        return "Canvas/List/Content/Tema" + std::to_string(tema) + "/" + part;
    }
    CocoGame g;
};

// The list follows the questions the language reads: Catalan reads the Spanish ones,
// Portuguese the English ones. The random theme closes every list.
TEST_F(CocoLocoSelectionTest, EachLanguageListsTheThemesOfItsQuestionsAndTheRandomTheme) {
    // The count leaves out the random theme, so French with 5 must show six buttons.
    const struct {
        const char* language;
        int numbered;
    } cases[] = {{"es", 15}, {"ca", 15}, {"fr", 5}, {"en", 5}, {"pt", 5}};
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        openList();
        const auto& buttons = list()->buttons();
        // Stops the test on a wrong count, as the loop below indexes the buttons up to that
        // number.
        ASSERT_EQ(static_cast<int>(buttons.size()), c.numbered + 1) << c.language;
        for (int t = 1; t <= c.numbered; ++t) {
            // Numbered themes come in ascending order without gaps, so theme 1 is at index 0.
            EXPECT_EQ(buttons[static_cast<size_t>(t - 1)]->tema, t) << c.language;
        }
        EXPECT_EQ(buttons.back()->tema, CocoLocoTemes::TEMA_ALEATORI) << c.language;
        EXPECT_EQ(g.driver.text(card(16, "Name")), Idioma::getText("tema_aleatorios")) << c.language;
        EXPECT_EQ(g.driver.component<Image>(card(16, "Picture"))->sprite(), "theme_aleatorios") << c.language;
        EXPECT_EQ(g.driver.text(card(1, "Name")), Idioma::getText("tema_animales")) << c.language;
        EXPECT_EQ(g.driver.text(card(1, "Best/TextBestScore")), "0") << c.language << ": a fresh player";
        EXPECT_EQ(g.driver.text("Canvas/Header/Total/TextTotal"), "0") << c.language;
        EXPECT_FALSE(g.driver.isActive(card(1, "ImageCandau"))) << c.language << ": every theme is open";
    }
}

TEST_F(CocoLocoSelectionTest, EachThemeShowsItsBestAndTheTotalAddsThemUp) {
    GamePrefs::saveBestScore(kCoco, "es", 1, 4);
    GamePrefs::saveBestScore(kCoco, "es", 15, 2);
    // Saved under 0 and expected on card 16 below, since the random theme has a different number
    // in the list and in the store.
    GamePrefs::saveBestScore(kCoco, "es", 0, 1);  // the random theme
    GamePrefs::saveBestScore(kCoco, "fr", 2, 7);
    openList();
    EXPECT_EQ(g.driver.text(card(1, "Best/TextBestScore")), "4");
    // The star is full from three words on: theme 1 with 4 has it, theme 15 with 2 does not.
    EXPECT_EQ(g.driver.component<Image>(card(1, "Best/Star"))->sprite(), "star") << "three words master a theme";
    EXPECT_EQ(g.driver.text(card(15, "Best/TextBestScore")), "2");
    EXPECT_EQ(g.driver.component<Image>(card(15, "Best/Star"))->sprite(), "star_empty");
    EXPECT_EQ(g.driver.text(card(16, "Best/TextBestScore")), "1");
    // 4 + 2 + 1 from the Spanish bests; the French 7 would raise it to 14 if languages were mixed.
    EXPECT_EQ(g.driver.text("Canvas/Header/Total/TextTotal"), "7");
    EXPECT_EQ(CanvasCocoTemes::totalEncerts, 7);
    g.setLanguage("fr");
    openList();
    // The same figure by another route: here it comes from French theme 2 alone.
    EXPECT_EQ(g.driver.text("Canvas/Header/Total/TextTotal"), "7");
    EXPECT_EQ(g.driver.text(card(2, "Best/TextBestScore")), "7");
}

TEST_F(CocoLocoSelectionTest, AThemeOpensItsGameAndTheRandomThemeIsStoredAsZero) {
    const struct {
        int tema;
        int stored;
    } cases[] = {{3, 3}, {15, 15}, {CocoLocoTemes::TEMA_ALEATORI, 0}};
    for (const auto& c : cases) {
        // The previous case ended inside a game, so the list has to be loaded again.
        openList();
        // The card may lie below the fold: the list is scrolled to it as a player would.
        g.driver.component<ScrollView>("Canvas/List")->setVerticalNormalizedPosition(c.tema > 6 ? 0 : 1);
        g.driver.advanceFrames(2);
        ASSERT_TRUE(g.driver.click("Canvas/List/Content/Tema" + std::to_string(c.tema))) << c.tema;
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "CocoLocoGame") << c.tema;
        // The click on card 16 must store 0, the value the game and the saved bests use for the
        // random theme.
        EXPECT_EQ(TemesPref::getTema(), c.stored) << c.tema;
    }
}

TEST_F(CocoLocoSelectionTest, TheMainScreenLeadsToTheListInEveryLanguageAndBackLeadsHome) {
    // The same game goes through all three languages, and Back returns it to the main screen each
    // time.
    for (const char* language : {"es", "fr", "en"}) {
        g.setLanguage(language);
        g.driver.loadScene("MainScene");
        g.driver.advanceFrames(3);
        ASSERT_TRUE(g.driver.click("Canvas/Modes/ButtonCocoLoco")) << language;
        g.driver.advanceFrames(3);
        EXPECT_EQ(g.scene(), "CocoLocoSelectTema") << language;
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(2);
        EXPECT_EQ(g.scene(), "MainScene") << language;
    }
}

// A long list scrolls by keys as by wheel and drag, and its bar shows that there is more.
TEST_F(CocoLocoSelectionTest, TheListScrollsByKeysAndShowsThatThereIsMore) {
    openList();
    auto* scroll = g.driver.component<ScrollView>("Canvas/List");
    // Filled in by scrollbarRect(); the test uses just its result, which tells whether there is a
    // bar at all.
    Vec2 min, max;
    EXPECT_TRUE(scroll->scrollbarRect(min, max)) << "sixteen themes do not fit";
    g.driver.pressKey(Key::Down);
    g.driver.advanceFrames(2);
    // A fresh list starts at the top, position 1, so one press of Down must bring the value below
    // it.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
    g.driver.pressKey(Key::End);
    g.driver.advanceFrames(2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // No scrolling by hand comes before this click: the End key alone must have brought the last
    // card into view.
    ASSERT_TRUE(g.driver.click("Canvas/List/Content/Tema16")) << "the random theme closes the list, in reach";
    g.driver.advanceFrames(2);
    EXPECT_EQ(g.scene(), "CocoLocoGame");

    g.setLanguage("fr");
    openList();
    // The scroll view is looked up again because the list was loaded anew, now with five numbered
    // themes and the random one.
    EXPECT_FALSE(g.driver.component<ScrollView>("Canvas/List")->scrollbarRect(min, max)) << "six themes fit: no bar";
}

}  // namespace
}  // namespace letrario
