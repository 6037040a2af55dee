/*
 * Checks that the daily bonus of 10 coins is paid once per calendar date and is not lost or
 * doubled when the screen goes away. BonusScreen puts a DailyCoinsManager on a hidden screen;
 * activating that screen sets off the bonus, which depends on the test's clock and the stored
 * date. The clock, the stored date, the balance and the translations are reached through static
 * members, so each case sets up what it relies on. The time zone must be in force before a
 * BonusScreen is built.
 */
#include <gtest/gtest.h>

#include "coins/CoinsComponents.h"
#include "coins/CoinsTestSupport.h"
#include "coins/DailyBonusDate.h"
#include "coins/DailyCoinsManager.h"
#include "localisation/Idioma.h"
#include "support/TestSupport.h"
#include "support/TimeZone.h"

namespace letrario {
namespace {

using test::localMoment;
// Local wall-clock moments of the zone in force.
std::time_t at(int y, int mo, int d, int h, int mi) { return localMoment(y, mo, d, h, mi); }

// The stored form of a date as decimal text. It has no time of day, so showings at 10:00 and 22:00
// compare as equal.
std::string day(int y, int mo, int d) { return std::to_string(DailyBonusDate::ticksOfDate(y, mo, d)); }

// A main screen (hidden until shown) with a wallet display and the daily bonus, on a calendar
// the test sets.
struct BonusScreen {
    BonusScreen() {
        // Reads `now` at each call, so a test changes the date by assigning to it.
        DailyCoinsManager::clock = [this] { return now; };
        registerCoinsComponents(driver.registry());
        World& w = driver.world();
        screen = w.createObject("MainScreen");
        // Hidden before the manager is added, so that a test can still set the clock and the
        // stored date before the bonus is considered.
        screen->setActive(false);
        wallet = w.createObject("Wallet", screen);
        wallet->rect().anchoredPosition = {200, 560};
        manager = screen->addComponent<DailyCoinsManager>();
        manager->coinsUpMeter = wallet;
        CoinsHelper::saveCoins(350);
    }
    ~BonusScreen() {
        // The clock is static and its function holds a pointer to this object, so it must be
        // replaced before the object is gone.
        DailyCoinsManager::clock = [] { return std::time(nullptr); };
    }

    // Shows the main screen, lets the notice run its course and leaves again.
    int showAndLeave() {
        // The difference is what this one showing paid, whatever earlier showings added.
        const int before = CoinsHelper::getCoins();
        screen->setActive(true);
        driver.advanceSeconds(4);
        screen->setActive(false);
        driver.advanceFrames(2);
        return CoinsHelper::getCoins() - before;
    }
    GameObject* notice() { return driver.world().find("CanvasToastDailyCoins"); }
    int flying() { return static_cast<int>(driver.world().findComponents<CoinEffect>().size()); }

    HeadlessDriver driver{test::gameResources()};
    GameObject* screen = nullptr;
    GameObject* wallet = nullptr;
    DailyCoinsManager* manager = nullptr;
    // Worked out in the zone in force at construction; a zone set later would not move it.
    std::time_t now = at(2026, 12, 23, 9, 0);
};

// The {n} is where the amount goes; the notice test expects "Daily bonus: 10 coins!".
void useBonusTexts() { Idioma::updateTranslationsFrom("key\ten\ndaily_coins\tDaily bonus: {n} coins!\n"); }

// The notice and its coins, in a fixed zone so that the machine's own does not matter.
class DailyCoinsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { useBonusTexts(); }
    // As a member it is in place before the test body builds its BonusScreen.
    test::ScopedTimeZone zone_{"UTC0"};
};

// Which showings pay, in zones east and west of UTC alike.
class DailyCoinsCalendarTest : public test::InEveryZone {
protected:
    void SetUp() override { useBonusTexts(); }
};

TEST_P(DailyCoinsCalendarTest, PaysOncePerCalendarDate) {
    // The table below keeps only a pointer to these characters, so the string needs a name and
    // must outlive the table.
    const std::string dec23 = day(2026, 12, 23);
    struct Showing {
        std::time_t moment;
        int coins;
        std::string storedAfter;
    };
    const struct {
        const char* name;
        const char* stored;  // nullptr: no date stored yet
        std::vector<Showing> showings;
    } cases[] = {
        {"first showing ever, then again that day",
         nullptr,
         {{at(2026, 12, 23, 10, 0), 10, day(2026, 12, 23)}, {at(2026, 12, 23, 22, 0), 0, day(2026, 12, 23)}}},
        {"half past midnight after a showing the day before", dec23.c_str(),
         {{at(2026, 12, 24, 0, 30), 10, day(2026, 12, 24)}}},
        {"23:59 and then 00:01",
         nullptr,
         {{at(2026, 12, 23, 23, 59), 10, day(2026, 12, 23)}, {at(2026, 12, 24, 0, 1), 10, day(2026, 12, 24)}}},
        {"several days away pays one bonus", "0", {{at(2026, 12, 23, 9, 0), 10, day(2026, 12, 23)}}},
        {"clock set back a day",
         nullptr,
         {{at(2026, 12, 24, 9, 0), 10, day(2026, 12, 24)},
          {at(2026, 12, 23, 9, 0), 0, day(2026, 12, 24)},
          {at(2026, 12, 24, 18, 0), 0, day(2026, 12, 24)},
          {at(2026, 12, 25, 8, 0), 10, day(2026, 12, 25)}}},
        {"a stored date years ahead is not rewritten", "900000000000000000",
         {{at(2026, 12, 23, 9, 0), 0, "900000000000000000"}}},
        {"a damaged date counts as none", "12a45", {{at(2026, 12, 23, 9, 0), 10, day(2026, 12, 23)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BonusScreen b;
        // Written or deleted explicitly, so that no date from an earlier case decides the first
        // showing.
        if (c.stored) Prefs::setString(DailyCoinsManager::kDailyCoins, c.stored);
        else Prefs::deleteKey(DailyCoinsManager::kDailyCoins);
        for (const auto& s : c.showings) {
            b.now = s.moment;
            // Only a date later than the stored one pays. With the clock set back, the 24th pays
            // 10, the 23rd pays 0 and leaves the 24th stored, the 24th again pays 0, and the 25th
            // pays 10.
            EXPECT_EQ(b.showAndLeave(), s.coins);
            EXPECT_EQ(Prefs::getString(DailyCoinsManager::kDailyCoins), s.storedAfter);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DailyCoinsCalendarTest, ::testing::ValuesIn(test::zonesAroundTheWorld()), test::zoneName);

TEST_F(DailyCoinsManagerTest, DamagedDateIsLogged) {
    BonusScreen b;
    test::CapturedLogs logs;
    Prefs::setString(DailyCoinsManager::kDailyCoins, "tomorrow");
    // An unreadable date counts as 0, earlier than any real date here, so the next showing pays.
    EXPECT_EQ(DailyCoinsManager::getTicks(), 0);
    EXPECT_EQ(b.showAndLeave(), 10);
    EXPECT_TRUE(logs.contains("tomorrow"));
}

TEST_F(DailyCoinsManagerTest, NoticeShowsTheAmountAndFliesTenCoinsIntoTheWallet) {
    BonusScreen b;
    b.screen->setActive(true);
    ASSERT_NE(b.notice(), nullptr);
    EXPECT_EQ(b.driver.text("CanvasToastDailyCoins/Toast/TextToast"), "Daily bonus: 10 coins!");
    // The notice is expected as soon as the screen is active, but its counter is read only after a
    // frame has run.
    b.driver.advanceFrames(1);
    EXPECT_EQ(b.driver.text("CanvasToastDailyCoins/Toast/Pack/CoinsCounter"), "+10");

    const float walletY = b.wallet->rect().worldPosition().y;
    float highest = -1e9f;
    int mostInFlight = 0;
    // Frame numbers of two first events, the wallet reaching 350 + 10 and the notice disappearing;
    // -1 means not seen yet.
    int lastCoinFrame = -1, goneFrame = -1;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        b.driver.advanceFrames(1);
        mostInFlight = std::max(mostInFlight, b.flying());
        if (CoinsHelper::getCoins() == 360 && lastCoinFrame < 0) lastCoinFrame = frame;
        if (!b.notice() && goneFrame < 0) goneFrame = frame;
        for (auto* coin : b.driver.world().findComponents<CoinEffect>()) {
            highest = std::max(highest, coin->rect().worldPosition().y);
        }
    }
    EXPECT_EQ(CoinsHelper::getCoins(), 360);
    EXPECT_EQ(b.driver.text("CanvasToastDailyCoins/Toast/Pack/CoinsCounter"), "");
    // A 0.3 s flight with 0.15 s between departures keeps two or three coins in the air.
    EXPECT_GE(mostInFlight, 2);
    EXPECT_LE(mostInFlight, 3);
    // Heights are sampled once a frame, so the highest one seen may fall a little short of the
    // wallet.
    EXPECT_NEAR(highest, walletY, 12) << "the coins head for the wallet display";
    // Without this stop, a last coin that never landed would leave -1, and any frame number would
    // pass the next check.
    ASSERT_GE(lastCoinFrame, 0);
    EXPECT_GT(goneFrame, lastCoinFrame) << "the notice stays while coins fly";
    EXPECT_LE(goneFrame, lastCoinFrame + 30) << "and does not linger empty once the last one landed";
    b.screen->setActive(false);
    EXPECT_EQ(CoinsHelper::getCoins(), 360);
}

TEST_F(DailyCoinsManagerTest, LeavingAtAnyMomentLeavesTheBonusExactlyOnce) {
    enum class Leave { Hide, Destroy };
    const struct {
        const char* name;
        Leave how;
        bool otherNotice;
        int creditedMeanwhile;  // coins that arrive from elsewhere while the notice is up
    } cases[] = {
        {"screen hidden", Leave::Hide, false, 0},
        {"screen removed", Leave::Destroy, false, 0},
        {"another notice already on screen", Leave::Hide, true, 0},
        {"the first start's coins arrive with the notice", Leave::Hide, false, 350},
    };
    // Hiding is tried after each count from 0 to 240 frames, 241 runs a case; removal is sampled
    // at every seventh, 35 runs.
    for (const auto& c : cases) {
        // Every frame from the notice's first to well after its last coin.
        for (int frames = 0; frames <= 60 * 4; frames += c.how == Leave::Hide ? 1 : 7) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(frames) + " frames");
            BonusScreen b;
            // An object with this tag stands for a notice already showing. The bonus notice then
            // stays away, but its 10 coins must still arrive.
            if (c.otherNotice) b.driver.world().createObject("CanvasToast")->setTag("Toast");
            b.screen->setActive(true);
            ASSERT_EQ(b.notice() != nullptr, !c.otherNotice);
            // Added after the bonus has begun, so the payment must add to the current balance: 350
            // + 350 + 10 = 710 in the last case.
            CoinsHelper::upCoins(c.creditedMeanwhile);
            b.driver.advanceFrames(frames);
            if (c.how == Leave::Hide) b.screen->setActive(false);
            else b.driver.world().destroy(b.screen);
            // Long enough for a coin still in the air to land late and show up as a surplus.
            b.driver.advanceSeconds(4);
            // ASSERT ends the test at the first bad frame count, which the trace names, instead of
            // repeating the failure for hundreds of others.
            ASSERT_EQ(CoinsHelper::getCoins(), 360 + c.creditedMeanwhile);
            ASSERT_EQ(b.flying(), 0);
            ASSERT_EQ(b.notice(), nullptr) << "the notice does not outlive its screen";
        }
    }
}

}  // namespace
}  // namespace letrario
