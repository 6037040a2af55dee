#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/duelo/DueloTestSupport.h"
#include "modes/letra/LetraTestSupport.h"
#include "modes/rosco/RoscoTestSupport.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"

namespace letrario {
namespace {

// A game screen played by ear, opened on its first clue, and the time a verdict stands before
// the screen moves on (none where the word stays to be found).
struct Game {
    const char* name;
    double verdictStands;
    std::function<std::shared_ptr<void>(HeadlessDriver*&)> open;
};

template <class G>
std::shared_ptr<void> started(HeadlessDriver*& d, const std::function<void(G&)>& open) {
    auto g = std::make_shared<G>();
    g->driver.settings().setInt(PrefKeys::playByEar, 1);
    SelfVoicing::attach(g->driver.world());
    open(*g);
    d = &g->driver;
    return g;
}

void typeWrong(HeadlessDriver& d) {
    d.type("zzzz");
    d.pressKey(Key::Enter);
}

// F1 after a verdict says it and then the clue the player faces: the same one where the word
// stays (the untimed wheel, the letter pairs), the next one once the duel has shown it. Other
// words (a pass, a control) are repeated as they were.
TEST(RepeatAfterVerdictTest, F1GivesTheVerdictThenTheClueFaced) {
    const Game games[] = {
        {"Rosco", 0,
         [](HeadlessDriver*& d) { return started<test::RoscoGame>(d, [](test::RoscoGame& g) { g.open(1, 1); }); }},
        {"Letra", 0,
         [](HeadlessDriver*& d) { return started<test::LetraGame>(d, [](test::LetraGame& g) { g.openPair("AC"); }); }},
        {"Duelo", 1.05,
         [](HeadlessDriver*& d) { return started<test::DueloGame>(d, [](test::DueloGame& g) { g.openDuel(1); }); }},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        std::vector<std::string> said;
        SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
        HeadlessDriver* d = nullptr;
        const std::shared_ptr<void> keep = game.open(d);
        HeadlessDriver& driver = *d;
        ASSERT_FALSE(said.empty());
        const std::string first = said.back();
        typeWrong(driver);
        const std::string verdict = said.back();
        ASSERT_NE(verdict, first);
        if (game.verdictStands > 0) driver.advanceSeconds(game.verdictStands);
        const std::string faced = said.back();
        if (game.verdictStands > 0) EXPECT_NE(faced, first) << "the next clue is read";
        else EXPECT_EQ(faced, verdict) << "nothing is read after the miss";
        const std::string clue = game.verdictStands > 0 ? faced : first;
        driver.pressKey(Key::F1);
        EXPECT_EQ(said.back(), SelfVoicing::sentence({verdict, clue}));
        driver.pressKey(Key::F1);
        EXPECT_EQ(said.back(), SelfVoicing::sentence({verdict, clue})) << "and again";
        // A move of the keyboard's focus is the last thing said now: F1 repeats it alone.
        driver.pressKey(Key::Tab, true);
        const std::string control = said.back();
        driver.pressKey(Key::F1);
        EXPECT_EQ(said.back(), control);
        SelfVoicing::recorder = nullptr;
    }
}

// Once the duel is lost no clue is faced: F1 gives the last verdict alone.
TEST(RepeatAfterVerdictTest, AfterTheLastLifeF1GivesTheVerdictAlone) {
    test::DueloGame g;
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    SelfVoicing::attach(g.driver.world());
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    g.openDuel(1);
    g.answerWrong();
    g.driver.advanceSeconds(1.05);
    g.answerWrong();
    const std::string verdict = said.back();
    g.driver.pressKey(Key::F1);
    EXPECT_EQ(said.back(), verdict);
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
