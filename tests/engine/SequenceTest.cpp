/*
 * Drives sequences of waits and actions on a Recorder component and checks in which frame an
 * action runs and when a sequence is dropped. Actions run only while the driver advances, so a
 * test starts a chain, advances frames or seconds, then compares what the lambdas wrote. Those
 * lambdas capture locals by reference, so the locals must outlive the frames that run them. Tests
 * that loop over cases build a new EngineFixture per case, so no clock or running sequence carries
 * over.
 */
#include <gtest/gtest.h>

#include "engine/EngineContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/GameTime.h"
#include "engine/World.h"

namespace letrario {
namespace {

using test::EngineFixture;
using test::Recorder;

class SequenceTest : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override {
        // The world takes the object over and the test keeps only a raw pointer to its component.
        // The frame that follows lets the new object come into play before a test starts a
        // sequence on it.
        owner = driver.world().adopt(recorded("owner"))->getComponent<Recorder>();
        driver.advanceFrames(1);
    }
    Recorder* owner = nullptr;
};

TEST_F(SequenceTest, WaitEndsInTheFirstFrameAtOrPastItsTime) {
    struct Case {
        double wait;
        double frame;
        int framesBefore;  // frames that pass without the action
    };
    const Case cases[] = {
        {1.0, 1.0 / 60, 59},  // sixty frames of 1/60 s make the second
        {1.0, 0.3, 3},        // 0.9 s is not enough; 1.2 s is
        {0.0, 0.02, 0},       // no wait: the same frame
        {0.5, 0.25, 1},
    };
    for (const auto& c : cases) {
        EngineFixture fresh;
        Recorder* r = fresh.driver.world().adopt(EngineFixture::recorded("r"))->getComponent<Recorder>();
        bool done = false;
        // A frame of zero length: the object gets its first frame but game time does not move, so
        // the counts in the table start from the full wait.
        fresh.driver.advanceFrames(1, 0);
        // Started between frames: the wait counts from the current game time.
        r->startSequence().wait(c.wait).then([&] { done = true; });
        // With framesBefore 0 this runs no frame, so the check below also shows that a chain
        // without a wait does not act inside the call that builds it. For 0.5 s at 0.25 s a frame,
        // one frame leaves 0.25 s and the second lands exactly on the time, which counts as
        // reached.
        fresh.driver.advanceFrames(c.framesBefore, c.frame);
        EXPECT_FALSE(done) << "wait " << c.wait << " frame " << c.frame;
        fresh.driver.advanceFrames(1, c.frame);
        EXPECT_TRUE(done) << "wait " << c.wait << " frame " << c.frame;
    }
}

TEST_F(SequenceTest, GameWaitsStopWithTimeScaleAndUnscaledOnesGoOn) {
    std::vector<std::string> order;
    owner->startSequence().wait(1).then([&] { order.push_back("game"); });
    owner->startSequence().waitUnscaled(1).then([&] { order.push_back("unscaled"); });
    // At scale 0 three real seconds add no game time, so only the unscaled wait ends. At scale 2
    // the later half second is worth 1 s of game time, just what the first wait still needs.
    driver.context().time().setTimeScale(0);
    driver.advanceSeconds(3);
    EXPECT_EQ(order, std::vector<std::string>{"unscaled"});
    driver.context().time().setTimeScale(2);
    driver.advanceSeconds(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"unscaled", "game"}));
}

TEST_F(SequenceTest, SeveralRunAtOnceAndStepsRunInOrder) {
    std::vector<std::string> order;
    // A blink: hide and show three times at 0.2 s.
    Sequence& blink = owner->startSequence();
    // The waits add up along the chain: actions fall due at 0.2, 0.4, 0.6, 0.8, 1.0 and 1.2 s. The
    // separate 0.5 s wait therefore lands between the first "show" and the second "hide". The
    // index is captured by value because the loop variable is gone when the action runs.
    for (int i = 0; i < 6; ++i) blink.wait(0.2).then([&, i] { order.push_back(i % 2 == 0 ? "hide" : "show"); });
    owner->startSequence().wait(0.5).then([&] { order.push_back("half"); });
    EXPECT_EQ(owner->runningSequences(), 2u);
    driver.advanceSeconds(1.3);
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "show", "half", "hide", "show", "hide", "show"}));
    EXPECT_EQ(owner->runningSequences(), 0u);
}

TEST_F(SequenceTest, ActionsCanChainNewSequencesInTheSameFrame) {
    int fired = 0;
    owner->startSequence().wait(0.1).then([&] {
        // The inner chain has no leading wait, so its first action runs in the frame that started
        // it and the count is 1 after 0.1 s. Its second action needs another 0.1 s from there.
        owner->startSequence().then([&] { ++fired; }).wait(0.1).then([&] { ++fired; });
    });
    driver.advanceSeconds(0.1);
    EXPECT_EQ(fired, 1);
    driver.advanceSeconds(0.1);
    EXPECT_EQ(fired, 2);
}

TEST_F(SequenceTest, DroppedWhenTheOwnerGoesButNotWhenItIsOnlyDisabled) {
    struct Case {
        const char* what;
        std::function<void(Recorder&)> act;
        bool runs;
    };
    const Case cases[] = {
        {"component disabled", [](Recorder& r) { r.setEnabled(false); }, true},
        {"object deactivated", [](Recorder& r) { r.gameObject().setActive(false); }, false},
        {"parent deactivated", [](Recorder& r) { r.gameObject().parent()->setActive(false); }, false},
        {"object removed", [](Recorder& r) { r.world().destroy(&r.gameObject()); }, false},
        {"component removed", [](Recorder& r) { r.world().destroy(&r); }, false},
        {"stopped", [](Recorder& r) { r.stopAllSequences(); }, false},
        {"stopped by name", [](Recorder& r) { r.stopSequences("pass"); }, false},
        {"another name stopped", [](Recorder& r) { r.stopSequences("other"); }, true},
    };
    for (const auto& c : cases) {
        EngineFixture fresh;
        auto parent = std::make_unique<GameObject>("parent");
        Recorder* r = parent->addChild(EngineFixture::recorded("r"))->getComponent<Recorder>();
        fresh.driver.world().adopt(std::move(parent));
        fresh.driver.advanceFrames(1);
        bool ran = false;
        r->startSequence("pass").wait(1).then([&] { ran = true; });
        // Half of the wait has passed when the case acts. A sequence that survives has 0.5 s left
        // and ends within the following second; a dropped one stays silent for all of it.
        fresh.driver.advanceSeconds(0.5);
        c.act(*r);
        // Showing the object again does not bring a dropped sequence back.
        if (!r->gameObject().destroyRequested()) r->gameObject().setActive(true);
        // The parent is switched on again too, or the "parent deactivated" case would pass just
        // because the object is still hidden. Both conditions read through r after a destroy call,
        // so they depend on removal being put off until a later frame.
        if (r->gameObject().parent() && !r->gameObject().parent()->destroyRequested()) r->gameObject().parent()->setActive(true);
        fresh.driver.advanceSeconds(1);
        EXPECT_EQ(ran, c.runs) << c.what;
    }
}

TEST_F(SequenceTest, InactiveObjectCannotStartOne) {
    owner->gameObject().setActive(false);
    bool ran = false;
    // Starting on an inactive object still returns something that can be chained, so callers need
    // no check first. The steps are discarded, not saved up for when the object is shown again.
    owner->startSequence().then([&] { ran = true; });
    owner->gameObject().setActive(true);
    driver.advanceFrames(2);
    EXPECT_FALSE(ran);
}

TEST_F(SequenceTest, WaitUntilAndFramesPoll) {
    bool ready = false;
    int stage = 0;
    // The condition is asked again as frames pass, and its action runs in the frame that finds it
    // true. That frame does not count towards waitFrames(2): the next one leaves stage at 1 and
    // the one after sets it to 2.
    owner->startSequence().waitUntil([&] { return ready; }).then([&] { stage = 1; }).waitFrames(2).then([&] { stage = 2; });
    driver.advanceFrames(5);
    EXPECT_EQ(stage, 0);
    ready = true;
    driver.advanceFrames(1);
    EXPECT_EQ(stage, 1);
    driver.advanceFrames(1);
    EXPECT_EQ(stage, 1);
    driver.advanceFrames(1);
    EXPECT_EQ(stage, 2);
}

}  // namespace
}  // namespace letrario
