// The count-down: three digits, a bar of the elapsed share that turns red, and the time-up flag.
#include <gtest/gtest.h>

#include <vector>

#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "modes/common/Timer.h"
#include "localisation/Idioma.h"
#include "settings/PrefKeys.h"
#include "shell/ColorUtil.h"
#include "shell/SelfVoicing.h"
#include "RoscoTestSupport.h"

namespace letrario {
namespace {

// Every test gets a fresh world with a Clock that holds the Text and the Timer, and a child Bar
// whose fill is the elapsed share. The raw pointers belong to the driver's world, so they are good
// only while the driver lives.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() : driver(test::roscoResources()) {
        GameObject* o = driver.world().createObject("Clock");
        text = o->addComponent<Text>();
        GameObject* bar = driver.world().createObject("Bar", o);
        fill = bar->addComponent<Image>();
        // White is set by hand so that the test of the red turn has a known colour to start from.
        fill->setColor(Color::white());
        timer = o->addComponent<Timer>();
        timer->textTime = text;
        timer->timeBar = fill;
        // One frame runs before the test body, so startTime is called on a clock that has already
        // been through a frame rather than on one just created.
        driver.advanceFrames(1);
    }
    HeadlessDriver driver;
    Text* text = nullptr;
    Image* fill = nullptr;
    Timer* timer = nullptr;
};

// The count is 200 and the first frame takes one second at once, so after t seconds the text shows
// 199 less the whole seconds gone: at 99.5 s that is 199 - 99 = 100, and at 199.5 s it is 000. The
// flag waits for the full 200 s, so 000 is on screen for about a second before the time is up. The
// waits end on half seconds to keep frame rounding away from a change of digit.
TEST_F(TimerTest, CountsDownFromTheStartAndRaisesTheFlagOnce) {
    timer->startTime();
    driver.advanceFrames(1);
    EXPECT_EQ(text->text(), "199") << "the first frame already takes the first second";
    EXPECT_NEAR(fill->fillAmount(), 0.0, 0.01);
    driver.advanceSeconds(99.5);
    EXPECT_EQ(text->text(), "100");
    EXPECT_NEAR(fill->fillAmount(), 0.5, 0.01) << "linear in time";
    driver.advanceSeconds(100);
    EXPECT_EQ(text->text(), "000") << "the last second";
    EXPECT_FALSE(timer->isTimeFinish);
    driver.advanceSeconds(0.6);
    EXPECT_TRUE(timer->isTimeFinish) << "up 200 s after the start";
    EXPECT_EQ(text->text(), "000");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    // Time beyond the end neither takes the count below zero nor clears the flag; it takes a new
    // startTime to do that.
    driver.advanceSeconds(5);
    EXPECT_TRUE(timer->isTimeFinish);
    EXPECT_EQ(text->text(), "000");
    timer->startTime();
    EXPECT_FALSE(timer->isTimeFinish);
    // A start shows the full 200 straight away; 199 comes only with the next frame.
    EXPECT_EQ(text->text(), "200");
}

// Ninety percent of 200 s is 180 s, so the two checks at 179.5 s and 180.5 s stand on either side
// of the change. After the turn changecolor is false, and resetTime does not bring the white back.
TEST_F(TimerTest, TheBarTurnsRedAtNinetyPercentAndStaysRed) {
    timer->startTime();
    driver.advanceSeconds(179.5);
    EXPECT_EQ(fill->color(), Color::white());
    driver.advanceSeconds(1.0);
    EXPECT_EQ(fill->color(), ColorUtil::hexToColor("FF7676"));
    EXPECT_FALSE(timer->changecolor);
    timer->resetTime();
    EXPECT_EQ(fill->color(), ColorUtil::hexToColor("FF7676")) << "a reset keeps the colour";
}

// After 50.5 s the text stands at 199 - 50 = 149, so ten more seconds make 159 with no frame in
// between. The bar loses 10 / 200 = 0.05 because its share is measured against the 200 s of the
// start.
TEST_F(TimerTest, ExtraSecondsShowAndLowerTheBar) {
    timer->startTime();
    driver.advanceSeconds(50.5);
    const float before = fill->fillAmount();
    timer->upTime(10);
    EXPECT_EQ(text->text(), "159");
    EXPECT_NEAR(fill->fillAmount(), before - 10.0f / 200, 0.001);
    // More time than the game started with: the count goes above its start and all of it is
    // played before the time is up.
    timer->upTime(500);
    EXPECT_EQ(text->text(), "659");
    // The two additions make 710 s in all. At 50.5 + 655 = 705.5 s the game still runs, and 6 s
    // later, at 711.5 s, it is over.
    driver.advanceSeconds(655);
    EXPECT_FALSE(timer->isTimeFinish);
    driver.advanceSeconds(6);
    EXPECT_TRUE(timer->isTimeFinish);
}

// The pause comes with 189 on the clock and lasts 500 s, more than the whole count, so any leak of
// paused time would raise the flag. One second after quitPause the digit has to move again.
TEST_F(TimerTest, APausedTimerHoldsAndNeverRaisesTheFlag) {
    timer->startTime();
    driver.advanceSeconds(10.5);
    timer->pause();
    const std::string shown = text->text();
    driver.advanceSeconds(500);
    EXPECT_EQ(text->text(), shown);
    EXPECT_FALSE(timer->isTimeFinish);
    timer->quitPause();
    driver.advanceSeconds(1);
    EXPECT_NE(text->text(), shown) << "resumes where it was";
}

TEST_F(TimerTest, GameTimeThatDoesNotPassDoesNotCount) {
    // The main loop hands the game no time while its window is hidden or without focus.
    timer->startTime();
    driver.advanceFrames(1);
    // These 600 frames carry a step of zero seconds. A count tied to frames instead of game time
    // would drop here.
    driver.advanceFrames(600, 0.0);
    EXPECT_EQ(text->text(), "199");
}

// Three digits are a minimum width, not a limit: 9 is padded to 009, while 1234 keeps all four.
// The clock relies on this when extra seconds push the count above its start.
TEST(TimerFormatTest, ThreeDigitsWithLeadingZeros) {
    const std::pair<float, const char*> cases[] = {{199, "199"}, {9, "009"}, {0, "000"}, {1234, "1234"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(Timer::formatSeconds(seconds), shown);
}

}  // namespace
}  // namespace letrario

namespace letrario {
namespace {

// Relaxed play counts 400 s instead of 200, so the first frame shows 399 and the end falls between
// 399.5 s and 400.5 s. This timer has no bar attached and must run all the same.
TEST(RelaxedTimerTest, TheRelaxedClockDoublesTheCountAndMarksTheGame) {
    for (const bool relaxed : {false, true}) {
        SCOPED_TRACE(relaxed);
        HeadlessDriver driver(test::roscoResources());
        driver.settings().setInt("relaxed_clock", relaxed ? 1 : 0);
        // The mark is seeded with the opposite of what is expected, so startTime has to write it
        // in both cases; leaving the old value alone would fail either way.
        driver.settings().setInt("relaxed_game", relaxed ? 0 : 1);  // left over from another game
        GameObject* o = driver.world().createObject("Clock");
        Text* text = o->addComponent<Text>();
        Timer* timer = o->addComponent<Timer>();
        timer->textTime = text;
        driver.advanceFrames(1);
        timer->startTime();
        EXPECT_EQ(driver.settings().getInt("relaxed_game", -1), relaxed ? 1 : 0);
        driver.advanceFrames(1);
        EXPECT_EQ(text->text(), relaxed ? "399" : "199");
        driver.advanceSeconds(relaxed ? 399.5 : 199.5);
        EXPECT_FALSE(timer->isTimeFinish);
        driver.advanceSeconds(1);
        EXPECT_TRUE(timer->isTimeFinish);
    }
}

// Played by ear, the time left is said at each whole minute, then at 30, 10 and 5 seconds,
// each once even when extra seconds bring a warning back; the relaxed clock warns over its
// doubled count.
TEST(TimerWarningTest, EachWarningIsSaidOnceOverTheWholeCount) {
    // Each list is in the order of the count, longest time first. The relaxed list starts at 360,
    // the first whole minute below 400, and the normal one at 180, the first below 200.
    const struct {
        const char* name;
        bool relaxed;
        std::vector<int> warnings;
    } cases[] = {
        {"normal clock", false, {180, 120, 60, 30, 10, 5}},
        {"relaxed clock", true, {360, 300, 240, 180, 120, 60, 30, 10, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDriver driver(test::roscoResources());
        Idioma::setResourcesFolder(test::roscoResources());
        Idioma::saveIdioma("es");
        Idioma::updateTranslations();
        driver.settings().setInt("relaxed_clock", c.relaxed ? 1 : 0);
        driver.settings().setInt(PrefKeys::playByEar, 1);
        std::vector<std::string> said;
        // Spoken texts are collected in order, so the comparison at the end catches a warning that
        // is missing, repeated or out of turn.
        SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
        GameObject* o = driver.world().createObject("Clock");
        Timer* timer = o->addComponent<Timer>();
        driver.advanceFrames(1);
        timer->startTime();
        // The wait crosses the 30 s mark with 29.5 s left. Adding 5 s puts the clock back above
        // it, so the final stretch of 40 s crosses 30 a second time, then 10, 5 and the end. The
        // 60 s pause between must add no speech.
        driver.advanceSeconds(c.relaxed ? 370.5 : 170.5);  // 29 s left
        timer->upTime(5);                                  // 34 s: the 30 s warning is not said again
        timer->pause();
        driver.advanceSeconds(60);
        timer->quitPause();
        driver.advanceSeconds(40);
        ASSERT_TRUE(timer->isTimeFinish);
        std::vector<std::string> wanted;
        // The wanted texts come from the same timeLeft that the timer's warnings are compared
        // with, so this test settles when something is said; the wording is checked in the next
        // one.
        for (int w : c.warnings) wanted.push_back(SelfVoicing::timeLeft(w));
        EXPECT_EQ(said, wanted);
        SelfVoicing::recorder = nullptr;
    }
}

// Zero is a multiple of 60 and still gives no warning, and 90 fails because it is neither a whole
// minute nor one of the short warnings. The text is compared only for seconds that warn, and one
// minute has a singular form of its own.
TEST(TimerWarningTest, TheWarningsReadAsMinutesThenSeconds) {
    const struct {
        int seconds;
        bool warns;
        std::string spoken;
    } cases[] = {
        {180, true, "3 minutes left"}, {60, true, "One minute left"}, {90, false, ""},  {30, true, "30 seconds left"},
        {10, true, "10 seconds left"}, {5, true, "5 seconds left"},    {4, false, ""},   {0, false, ""},
    };
    HeadlessDriver driver(test::roscoResources());
    Idioma::setResourcesFolder(test::roscoResources());
    Idioma::saveIdioma("en");
    Idioma::updateTranslations();
    for (const auto& c : cases) {
        EXPECT_EQ(SelfVoicing::isTimeWarning(c.seconds), c.warns) << c.seconds;
        if (c.warns) EXPECT_EQ(SelfVoicing::timeLeft(c.seconds), c.spoken) << c.seconds;
    }
}

}  // namespace
}  // namespace letrario
