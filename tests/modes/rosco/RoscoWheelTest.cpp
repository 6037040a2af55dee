// The wheel: where its tiles sit, which letters it shows and which question each letter draws.
#include <gtest/gtest.h>

#include <cmath>

#include "RoscoTestSupport.h"

namespace letrario {
namespace {

TEST(RoscoGeometryTest, TheRingStartsAtTheTopAndRunsClockwise) {
    // In the panel's coordinates (y up) a tile sits at (getY + 170, getX - 550).
    auto at = [](int k, int n) { return Vec2{GameControlPrefs::getY(k, n) + 170, GameControlPrefs::getX(k, n) - 550}; };
    EXPECT_NEAR(at(0, 25).x, 395, 0.01);
    EXPECT_NEAR(at(0, 25).y, -100, 0.01);
    EXPECT_NEAR(at(1, 25).x, 450.96, 0.01);
    EXPECT_NEAR(at(1, 25).y, -107.07, 0.01);
    EXPECT_NEAR(at(24, 25).x, 339.04, 0.01);
    EXPECT_NEAR(at(24, 25).y, -107.07, 0.01);
    for (int n : {24, 25, 26}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(at(0, n).x, 395, 0.01) << "tile 0 is always at the top";
        EXPECT_NEAR(GameControlPrefs::getAngle(1, n) - GameControlPrefs::getAngle(0, n), 2 * M_PI / n, 1e-5);
        for (int k = 0; k < n; ++k) {
            Vec2 p = at(k, n);
            EXPECT_NEAR(std::hypot(p.x - 395, p.y + 325), 225, 0.01) << "tile " << k << " on the ring";
        }
    }
}

// Every language shows its own alphabet, less the letters its question database lacks, and every
// tile draws the question of the letter it shows, whatever number that letter has in the database.
TEST(RoscoWheelTest, EachTileAsksForTheLetterItShows) {
    const struct {
        const char* language;
        const char* content;
        int letters;
        bool hasEnye;
    } cases[] = {
        {"es", "ES", 25, true}, {"ca", "ES", 25, true}, {"en", "EN", 26, false}, {"fr", "FR", 24, false},
        {"it", "EN", 24, false},  // Italian letters, English questions: L is letter 12 there, not 11
        {"pt", "EN", 24, false},  // Spanish letters, English questions: Ñ has no questions
        {"de", "EN", 24, false},
    };
    test::RoscoGame g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        g.setLanguage(c.language);
        g.open(1, 1);
        CanvasGame* game = g.game();
        ASSERT_EQ(static_cast<int>(game->lettersRosco.size()), c.letters);
        EXPECT_EQ(GameControlPrefs::getNumLletresRosco(), c.letters);
        bool enye = false;
        for (LletraRosco* tile : game->lettersRosco) {
            const std::string letter = tile->getTextLletra();
            enye = enye || letter == "Ñ";
            EXPECT_EQ(tile->pregunta.getDescripcio(), test::fixtureClue(c.content, 1, letter)) << "tile " << letter;
            EXPECT_EQ(tile->pregunta.getLletra(), letter) << "the question speaks of the tile's letter";
            EXPECT_TRUE(tile->pregunta.isComenca()) << letter;
        }
        EXPECT_EQ(enye, c.hasEnye);
        EXPECT_EQ(g.heading(), Idioma::getText("empieza") + " " + Idioma::quoted("A"));
    }
}

TEST(RoscoWheelTest, APortugueseWheelSavesAndStarsOnItsOwnLetters) {
    test::RoscoGame g;
    g.setLanguage("pt");
    g.open(1, 1);
    for (int i = 0; i < 24; ++i) g.answerRight();
    EXPECT_EQ(g.saved(), test::savedText(std::string(24, 'S')));
    EXPECT_TRUE(GameControlPrefs::esRoscoEstrella(1, 1));
    g.driver.advanceSeconds(1.6);
    EXPECT_EQ(g.scene(), "RoscoFinishScene");
}

TEST(RoscoWheelTest, ALetterWithoutQuestionsIsLeftOutAndTheWheelStillPlays) {
    test::RoscoGame g;
    test::CapturedLogs logs;
    g.open(1, 2);  // rosco 2 has no Q
    CanvasGame* game = g.game();
    ASSERT_EQ(game->lettersRosco.size(), 24u);
    for (LletraRosco* tile : game->lettersRosco) EXPECT_NE(tile->getTextLletra(), "Q");
    EXPECT_TRUE(logs.contains("no question for letter Q")) << "the gap is logged";
    // The letters after the gap keep their places in the saved text: R is item 18 of 25.
    game->buttonClickLletra(16);
    EXPECT_EQ(g.currentLetter(), "R");
    EXPECT_EQ(g.saved(), test::savedText("NNNNNNNNNNNNNNNNNANNNNNNN"));
}

TEST(RoscoWheelTest, AContentWithoutAnyQuestionShowsANoticeInsteadOfAWheel) {
    test::RoscoGame g;
    test::CapturedLogs logs;
    g.open(7, 1);  // theme 7 has no rows in the fixture
    EXPECT_TRUE(g.game()->lettersRosco.empty());
    EXPECT_EQ(g.clue(), Idioma::getText("no_question"));
    EXPECT_FALSE(g.driver.isActive("Canvas/AnswerRow"));
    g.pass();
    g.typeAndEnter("hola");
    EXPECT_EQ(g.scene(), "RoscoGameScene");
}

// A tile's looks: the colour of its state and a mark that says the same without colour.
TEST(LletraRoscoTest, StateShowsAsColourAndMark) {
    test::RoscoGame g;
    g.open(1, 1);
    LletraRosco* asked = g.tile(0);
    LletraRosco* open = g.tile(1);
    auto colour = [](LletraRosco* t) { return t->image->color().toHex(); };
    EXPECT_EQ(colour(asked), "FFFFFFFF");
    EXPECT_TRUE(asked->anell->activeSelf());
    EXPECT_EQ(colour(open), "FFFFFF80");
    EXPECT_FALSE(open->anell->activeSelf());
    EXPECT_FALSE(open->marca->activeSelf());

    g.answerRight();
    EXPECT_EQ(colour(asked), "CDDC39FF");
    EXPECT_TRUE(asked->marca->activeSelf());
    EXPECT_EQ(asked->imageMarca->sprite(), "icon_check");
    EXPECT_FALSE(asked->anell->activeSelf());
    asked->setSeleccionada();
    EXPECT_EQ(colour(asked), "CDDC39FF") << "a right tile keeps its colour when asked again";
    EXPECT_TRUE(asked->esCorrect(g.tile(0)->pregunta.getParaulaUnica()));
    EXPECT_FALSE(asked->esCorrect("zzzz")) << "right is final";
    EXPECT_TRUE(asked->esCorrecte);
    EXPECT_EQ(colour(asked), "CDDC39FF");
}

}  // namespace
}  // namespace letrario
