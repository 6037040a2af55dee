/*
 * Checks that awarded coins reach the wallet exactly once, whether they fly, land at once or are
 * cut short when the player leaves. Most tests build an AwardScreen, call award, move the headless
 * clock on and compare the balance with the starting 100 plus the award. The balance is shared
 * state behind CoinsHelper, and AwardScreen's constructor sets it back to 100, which is why each
 * case builds its own screen. The last test needs no award and calls the counter's countdown
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "coins/CoinsTestSupport.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

using test::AwardScreen;
using test::SpawnAt;

TEST(CoinAwardTest, CoinsLeaveOneByOneAndEachLandingAddsOne) {
  for (SpawnAt spawnAt : {SpawnAt::BesideThePack, SpawnAt::InsideThePack, SpawnAt::OutsideTheScreen}) {
    SCOPED_TRACE(static_cast<int>(spawnAt));
    AwardScreen s(spawnAt);
    s.award->award(20);
    EXPECT_EQ(s.award->finishCoins(), 120);
    s.driver.advanceSeconds(0.95);
    EXPECT_EQ(s.flying(), 0) << "the first coin waits a second";
    EXPECT_EQ(s.counter->text(), "+20");

    // Step through the flight: the counter only goes down, the balance only goes up, and
    // together they always account for every coin (landed + in flight + still to leave = 20).
    int lastBalance = 100;
    int lastLeft = 20;
    bool sawCoinOnTheWay = false;
    const Vec2 from = s.spawn->rect().worldPosition(), to = s.wallet->rect().worldPosition();
    // Runs until no coin is waiting or flying. The 200 frames are a stop, so an award that hangs
    // fails the checks below instead of blocking the test.
    for (int frame = 0; frame < 200 && (s.award->launching() || s.flying() > 0); ++frame) {
        s.driver.advanceFrames(1);
        const int balance = CoinsHelper::getCoins();
        // The counter reads "+N", so the sign is cut off. An empty counter means that none are
        // left, and std::stoi would throw on it.
        const int left = s.counter->text().empty() ? 0 : std::stoi(s.counter->text().substr(1));
        EXPECT_GE(balance, lastBalance);
        EXPECT_LE(left, lastLeft);
        // For example, a balance of 105, two coins in the air and "+13" on the counter: 5 + 2 + 13
        // = 20.
        EXPECT_EQ((balance - 100) + s.flying() + left, 20) << "frame " << frame;
        for (auto* coin : s.driver.world().findComponents<CoinEffect>()) {
            const Vec2 p = coin->rect().worldPosition();
            // On the straight line from the pack to the wallet, strictly between them.
            EXPECT_NEAR(p.x, from.x, 0.01f);
            if (p.y > from.y + 1 && p.y < to.y - 1) sawCoinOnTheWay = true;
        }
        lastBalance = balance;
        lastLeft = left;
    }
    EXPECT_TRUE(sawCoinOnTheWay);
    EXPECT_EQ(CoinsHelper::getCoins(), 120);
    EXPECT_EQ(s.counter->text(), "");
    EXPECT_EQ(s.soundsOf("coin"), 20);
    s.driver.advanceSeconds(0.3);
    EXPECT_FALSE(s.pack->activeSelf()) << "the pack hides once the last coin has left";
    EXPECT_EQ(s.award->owedCoins(), 0);
  }
}

TEST(CoinAwardTest, WithReducedMotionEveryCoinLandsAtOnce) {
    AwardScreen s(SpawnAt::InsideThePack);
    // The setting must be on before the award. No frame runs before the checks below, so all 20
    // landings have to happen inside award itself.
    s.driver.settings().setInt("reduced_motion", 1);
    int landed = 0;
    s.award->onCoinLanded = [&] { ++landed; };
    s.award->award(20);
    EXPECT_EQ(CoinsHelper::getCoins(), 120) << "the same coins as the flight brings";
    EXPECT_EQ(landed, 20);
    EXPECT_EQ(s.flying(), 0);
    EXPECT_EQ(s.counter->text(), "");
    EXPECT_FALSE(s.pack->activeSelf());
    EXPECT_FALSE(s.award->launching());
    s.driver.advanceSeconds(5);
    EXPECT_EQ(CoinsHelper::getCoins(), 120) << "nothing is paid twice";
    // Removing an award that has paid everything must not set off another top-up.
    s.driver.world().destroy(&s.award->gameObject());
    s.driver.advanceFrames(1);
    EXPECT_EQ(CoinsHelper::getCoins(), 120);
}

TEST(CoinAwardTest, LeavingEarlyEndsWithTheWalletExact) {
    enum class Leave { HideScreen, HideShowHide, DisableAward, DestroyScreen, LoadAnotherScene };
    const struct {
        const char* name;
        double after;
        Leave how;
        SpawnAt spawnAt;
        // Only the last case sets this to false; the others take the default.
        bool coinsCanFly = true;
    } cases[] = {
        {"before the first coin", 0.5, Leave::HideScreen, SpawnAt::BesideThePack},
        {"half way", 2.0, Leave::HideScreen, SpawnAt::BesideThePack},
        {"half way, coins flying outside the screen", 2.0, Leave::HideScreen, SpawnAt::OutsideTheScreen},
        {"half way, only the award switched off", 2.0, Leave::DisableAward, SpawnAt::InsideThePack},
        {"half way, the screen removed", 2.0, Leave::DestroyScreen, SpawnAt::OutsideTheScreen},
        {"half way, another scene", 2.0, Leave::LoadAnotherScene, SpawnAt::OutsideTheScreen},
        {"after everything landed", 5.0, Leave::HideScreen, SpawnAt::InsideThePack},
        // Back on the screen and away again: what was owed is paid once, not twice.
        {"hidden, shown and hidden again half way", 2.0, Leave::HideShowHide, SpawnAt::BesideThePack},
        {"hidden, shown and hidden again before the first coin", 0.5, Leave::HideShowHide, SpawnAt::InsideThePack},
        {"hidden twice when no coin can be drawn", 2.0, Leave::HideShowHide, SpawnAt::BesideThePack, false},
    };
    for (const auto& c : cases) {
        AwardScreen s(c.spawnAt);
        // With no template of this name there is no coin object to bring the money, so the award
        // has to credit it another way.
        if (!c.coinsCanFly) s.award->coinEffectPref = "NoSuchCoin";
        s.award->award(20);
        s.driver.advanceSeconds(c.after);
        const int landed = CoinsHelper::getCoins() - 100;
        // Makes sure that "half way" is true: at 2.0 seconds some coins have landed and some are
        // still owed, so leaving has a remainder to pay. The case without drawable coins is held
        // to the same range, so its coins must be credited at a similar pace.
        if (c.after == 2.0) {
            EXPECT_GT(landed, 5) << c.name;
            EXPECT_LT(landed, 15) << c.name;
        }
        switch (c.how) {
            case Leave::HideScreen: s.screen->setActive(false); break;
            case Leave::HideShowHide:
                s.screen->setActive(false);
                // The pauses let frames run while the screen is hidden and again while it is
                // shown, so a second payment would have time to start.
                s.driver.advanceSeconds(0.5);
                s.screen->setActive(true);
                s.driver.advanceSeconds(0.5);
                s.screen->setActive(false);
                break;
            case Leave::DisableAward: s.award->setEnabled(false); break;
            // Removing the screen or loading a scene may take the award and the counter along, so
            // the checks below use only the world and the stored balance.
            case Leave::DestroyScreen: s.driver.world().destroy(s.screen); break;
            case Leave::LoadAnotherScene: s.driver.world().loadScene("AchievementsScene"); break;
        }
        s.driver.advanceSeconds(4);  // nothing still in the air may land after the top-up
        EXPECT_EQ(CoinsHelper::getCoins(), 120) << c.name;
        EXPECT_EQ(s.flying(), 0) << c.name;
    }
}

TEST(CoinAwardTest, AwardsThatOverlapOrCannotFlyStillPayExactlyOnce) {
    {
        SCOPED_TRACE("a second award while the first is in flight");
        AwardScreen s;
        s.award->award(20);
        s.driver.advanceSeconds(1.5);
        s.award->award(5);
        // Both awards count although the first is still flying: 100 + 20 + 5.
        EXPECT_EQ(s.award->finishCoins(), 125);
        s.driver.advanceSeconds(1.0);
        s.screen->setActive(false);
        EXPECT_EQ(CoinsHelper::getCoins(), 125);
    }
    {
        SCOPED_TRACE("other coins arrive while these fly");
        AwardScreen s;
        s.award->award(20);
        s.driver.advanceSeconds(1.5);
        // These 50 belong to nobody's award. A top-up that simply set the balance to the 120
        // foreseen at the start would lose them; adding only what is owed gives 100 + 20 + 50 =
        // 170.
        CoinsHelper::upCoins(50);
        s.driver.advanceSeconds(0.5);
        s.screen->setActive(false);
        EXPECT_EQ(CoinsHelper::getCoins(), 170);
    }
    {
        SCOPED_TRACE("nothing or less than nothing");
        AwardScreen s;
        s.award->award(0);
        // A negative award must not take coins away either.
        s.award->award(-3);
        s.driver.advanceSeconds(4);
        s.screen->setActive(false);
        EXPECT_EQ(CoinsHelper::getCoins(), 100);
    }
    {
        SCOPED_TRACE("an award on a hidden screen is credited at once");
        AwardScreen s;
        s.screen->setActive(false);
        // The balance is read with no frame in between, so the payment has to be made within the
        // call. Showing and hiding the screen afterwards must find nothing owed.
        s.award->award(20);
        EXPECT_EQ(CoinsHelper::getCoins(), 120);
        s.screen->setActive(true);
        s.screen->setActive(false);
        EXPECT_EQ(CoinsHelper::getCoins(), 120);
    }
    {
        SCOPED_TRACE("a coin template that cannot be built");
        AwardScreen s;
        s.award->coinEffectPref = "NoSuchCoin";
        // The capture has to exist before the award, or the message naming the template could be
        // missed.
        test::CapturedLogs logs;
        s.award->award(20);
        s.driver.advanceSeconds(4);
        EXPECT_EQ(CoinsHelper::getCoins(), 120);
        EXPECT_EQ(s.counter->text(), "");
        EXPECT_TRUE(logs.contains("NoSuchCoin"));
    }
    {
        SCOPED_TRACE("a launch without an award is the screen's to guarantee");
        AwardScreen s;
        // AwardScreen starts the counter at "+20"; with this on, launch has to replace that with
        // its own "+10".
        s.award->setCounter = true;
        s.award->launch(10);
        EXPECT_EQ(s.counter->text(), "+10");
        s.driver.advanceSeconds(1.5);
        // What has landed by now is all that a bare launch pays: hiding the screen drops the
        // remaining coins instead of crediting them.
        const int landed = CoinsHelper::getCoins() - 100;
        s.screen->setActive(false);
        EXPECT_EQ(CoinsHelper::getCoins(), 100 + landed) << "no top-up, and no late landings";
    }
}

// Blanks and a missing sign are accepted and the result is written as "+n", so " + 7 " becomes
// "+6". One and zero both end as empty text, never as "+0" or a negative number. Text that is not
// wholly a number, such as "+3x", stays as it is.
TEST(CoinAwardTest, CounterCountsDownOnlyNumbers) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"+20", "+19"}, {"+2", "+1"}, {"+1", ""}, {" + 7 ", "+6"}, {"12", "+11"},
        {"+0", ""},     {"", ""},     {"+", "+"}, {"+abc", "+abc"}, {"+3x", "+3x"},
    };
    AwardScreen s;
    for (const auto& c : cases) {
        s.counter->setText(c.before);
        CoinEffect::countDown(*s.counter);
        EXPECT_EQ(s.counter->text(), c.after) << "'" << c.before << "'";
    }
}

}  // namespace
}  // namespace letrario
