// Choosing a theme and a rosco: the grid, its stars, the rosco cards and where each choice leads.
#include <gtest/gtest.h>

#include "RoscoTestSupport.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "modes/rosco/ButtonRoscoPref.h"
#include "modes/rosco/ButtonTemaPref.h"
#include "modes/rosco/CanvasTemes.h"
#include "content/VariablesTemes.h"

namespace letrario {
namespace {

using test::savedText;

// Each test writes saved wheels straight into the settings, loads a selection scene and reads its
// tiles. Saves must come before the load, because the tiles are filled from them as the scene
// starts.
class RoscoSelectionTest : public ::testing::Test {
protected:
    // Stores a full Spanish wheel of 25 right letters, which is worth one star. The key is spelled
    // out by the caller: "ROSCO_SAVEDes31" is theme 3, rosco 1 in Spanish normal mode.
    void complete(const std::string& key) { g.driver.settings().setString(key, savedText(std::string(25, 'S'))); }
    // Gives null when the grid has no such tile, which the tests use to check where the grid ends.
    ButtonTemaPref* tema(int t) { return g.driver.component<ButtonTemaPref>("Canvas/List/Content/Tema" + std::to_string(t)); }
    // Roscos count from 1 and the star images from 0. The tile must exist, as it is not checked
    // here.
    std::string star(int t, int rosco) {
        return tema(t)->estrelles[static_cast<size_t>(rosco - 1)]->sprite();
    }
    test::RoscoGame g;
};

TEST_F(RoscoSelectionTest, AFreshPlayerSeesEveryThemeWithEmptyStars) {
    GamePref::saveTimeRosco(false);
    g.driver.loadScene("RoscoSelectTema");
    // Fifteen themes of five roscos make 75 stars.
    EXPECT_EQ(g.driver.text("Canvas/Header/Total"), "<size=45>★</size> 0/75");
    for (int t = 1; t <= 15; ++t) {
        // Stops the test before a missing tile is dereferenced in the lines below.
        ASSERT_NE(tema(t), nullptr) << t;
        // Tiles count from 1 and the theme names from 0.
        EXPECT_EQ(tema(t)->tematext->text(), Idioma::getText(VariablesTemes::nameTemes[static_cast<size_t>(t - 1)]));
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(star(t, r), "star_empty") << t << "/" << r;
    }
    // The random theme takes the tile after the last real one, and nothing follows it.
    ASSERT_NE(tema(16), nullptr);
    EXPECT_FALSE(tema(16)->estrelles[0]->gameObject().activeSelf()) << "the random theme has no stars";
    EXPECT_EQ(tema(17), nullptr);
}

// Two normal stars and one timed star are saved together, so each mode must show its own and leave
// out the other's.
TEST_F(RoscoSelectionTest, StarsBelongToTheirModeAndLanguage) {
    complete("ROSCO_SAVEDes31");
    complete("ROSCO_SAVEDes35");
    complete("ROSCO_SAVEDTimees12");
    const struct {
        bool timed;
        const char* total;
        int tema;
        int rosco;
    } cases[] = {{false, "2/75", 3, 1}, {true, "1/75", 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timed);
        GamePref::saveTimeRosco(c.timed);
        g.driver.loadScene("RoscoSelectTema");
        EXPECT_EQ(g.driver.text("Canvas/Header/Total"), std::string("<size=45>★</size> ") + c.total);
        // stoi stops at the slash, so "2/75" gives 2.
        EXPECT_EQ(CanvasTemes::totalEstrelles, std::stoi(c.total));
        EXPECT_EQ(star(c.tema, c.rosco), "star");
        // Looks at another rosco of the same theme: rosco 2 when 1 has the star, otherwise rosco
        // 1.
        EXPECT_EQ(star(c.tema, c.rosco == 1 ? 2 : 1), "star_empty");
        EXPECT_EQ(g.driver.isActive("Canvas/Header/ModeTime"), c.timed);
        EXPECT_EQ(g.driver.isActive("Canvas/Header/ModeNormal"), !c.timed);
    }
    // The three Spanish stars are still saved, yet the French total must start from 0.
    g.setLanguage("fr");
    GamePref::saveTimeRosco(false);
    g.driver.loadScene("RoscoSelectTema");
    EXPECT_EQ(g.driver.text("Canvas/Header/Total"), "<size=45>★</size> 0/25") << "five French themes";
}

// Four themes of five roscos make 20 stars. In Spanish the tile after the last theme is the random
// one; here it must be absent.
TEST_F(RoscoSelectionTest, EnglishOffersFourThemesAndNoRandomOne) {
    g.setLanguage("en");
    g.driver.loadScene("RoscoSelectTema");
    EXPECT_NE(tema(4), nullptr);
    EXPECT_EQ(tema(5), nullptr);
    EXPECT_EQ(g.driver.text("Canvas/Header/Total"), "<size=45>★</size> 0/20");
}

TEST_F(RoscoSelectionTest, AThemeLeadsToItsRoscosAndTheRandomThemeStraightToAGame) {
    const struct {
        int tema;
        int stored;
        const char* scene;
    } cases[] = {{3, 3, "RoscoSelectRosco"}, {16, 0, "RoscoGameScene"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tema);
        // A rosco left over from an earlier choice. The random theme has to replace this 4 with 0,
        // which would go unnoticed if it were already 0.
        TemesPref::saveRosco(4);
        g.driver.loadScene("RoscoSelectTema");
        // A click needs its tile in view: 1 is the top of the list and 0 the bottom, so tile 16 is
        // reached by scrolling all the way down.
        g.driver.component<ScrollView>("Canvas/List")->setVerticalNormalizedPosition(c.tema > 8 ? 0.0f : 1.0f);
        g.driver.advanceFrames(1);
        ASSERT_TRUE(g.driver.click("Canvas/List/Content/Tema" + std::to_string(c.tema)));
        g.driver.advanceFrames(1);
        // Tile 16 is stored as theme 0, not as 16.
        EXPECT_EQ(TemesPref::getTema(), c.stored);
        EXPECT_EQ(g.scene(), c.scene);
        if (c.stored == 0) {
            EXPECT_EQ(TemesPref::getRosco(), 0) << "the random theme plays a random rosco";
        }
    }
}

TEST_F(RoscoSelectionTest, RoscoCardsShowProgressOrTheirStar) {
    TemesPref::saveTema(2);
    // One letter is still open, so 24 of 25 are right and the bar stands at 0.96 without a star.
    g.driver.settings().setString("ROSCO_SAVEDes21", savedText("SSSSSSSSSSSSSSSSSSSSSSSSA"));
    complete("ROSCO_SAVEDes22");
    g.driver.loadScene("RoscoSelectRosco");
    auto card = [&](int n) { return g.driver.component<ButtonRoscoPref>("Canvas/Grid/Rosco" + std::to_string(n)); };
    EXPECT_NEAR(card(1)->loadingBar->fillAmount(), 0.96, 0.001);
    EXPECT_EQ(g.driver.text("Canvas/Grid/Rosco1/Count"), "24/25");
    EXPECT_FALSE(g.driver.isActive("Canvas/Grid/Rosco1/Star"));
    // A complete rosco shows the star in place of both the bar and the count.
    EXPECT_TRUE(g.driver.isActive("Canvas/Grid/Rosco2/Star"));
    EXPECT_FALSE(g.driver.isActive("Canvas/Grid/Rosco2/Bar"));
    EXPECT_FALSE(g.driver.isActive("Canvas/Grid/Rosco2/Count"));
    // With nothing saved, the card counts from 0 instead of staying blank.
    EXPECT_EQ(g.driver.text("Canvas/Grid/Rosco3/Count"), "0/25");
    EXPECT_EQ(g.driver.text("Canvas/Grid/Rosco0/Number"), "∞");
    EXPECT_EQ(card(0)->imageStar->sprite(), "icon_random");
    EXPECT_EQ(g.driver.text("Canvas/Banner/Name"), Idioma::getText("tema_tecnologia"));
    // Only rosco 2 is complete; the 24 letters of rosco 1 add nothing to the stars.
    EXPECT_EQ(g.driver.text("Canvas/Banner/Stars"), "<size=45>★</size> 1/5");
    // Pictures count from 0, so theme 2 has index 1.
    EXPECT_EQ(g.driver.component<Image>("Canvas/Banner/Picture")->sprite(), VariablesTemes::getImageTema(1));

    g.driver.advanceFrames(1);
    ASSERT_TRUE(g.driver.click("Canvas/Grid/Rosco3"));
    g.driver.advanceFrames(1);
    EXPECT_EQ(TemesPref::getRosco(), 3);
    EXPECT_EQ(g.scene(), "RoscoGameScene");
}

}  // namespace
}  // namespace letrario
