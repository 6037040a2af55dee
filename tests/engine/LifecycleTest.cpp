/*
 * These tests drive small object trees frame by frame and check the order in which components are
 * told of changes in their life. A test usually builds a tree, hands it to the world, advances the
 * driver, and compares the text in the shared journal with the sequence it wants. Updates leave no
 * entry there, so they are read from each Recorder's own counters. Clearing the journal between
 * steps limits a comparison to what the next step caused; where it is not cleared, the expected
 * text grows.
 */
#include <gtest/gtest.h>

#include "engine/GameTime.h"
#include "engine/World.h"
#include "engine/EngineContext.h"
#include "engine/EngineTestSupport.h"

namespace letrario {
namespace {

using test::EngineFixture;
using test::Recorder;

// The test framework builds a new object of this class for each test, so the driver and journal
// inherited from the fixture start afresh every time.
class LifecycleTest : public ::testing::Test, public EngineFixture {
protected:
    World& world() { return driver.world(); }
};

TEST_F(LifecycleTest, TreeWakesTogetherAndStartsAtTheNextFrame) {
    auto root = recorded("root");
    root->addChild(recorded("child"));
    root->addChild(recorded("asleep", false))->addChild(recorded("deep"));
    // Taken before the move: root gives up the tree when it is adopted and cannot be used to reach
    // it afterwards.
    Recorder* rootRecorder = root->getComponent<Recorder>();
    world().adopt(std::move(root));
    // Every awake before any onEnable; the inactive branch is not woken at all.
    EXPECT_EQ(journal.joined(), "root.awake child.awake root.enable child.enable");
    EXPECT_EQ(rootRecorder->updates, 0);

    journal.clear();
    driver.advanceFrames(1);
    // Start and the first update both fall in this frame, but only start is written to the
    // journal; the update shows in the counter below.
    EXPECT_EQ(journal.joined(), "root.start child.start");
    EXPECT_EQ(rootRecorder->updates, 1);
}

TEST_F(LifecycleTest, ObjectActivatedLateWakesThenStartsBeforeItsFirstUpdate) {
    auto parent = recorded("parent");
    GameObject* asleep = parent->addChild(recorded("asleep", false));
    asleep->addChild(recorded("deep"));
    world().adopt(std::move(parent));
    // Had one of these frames woken the branch, its awake entries would be cleared here and
    // missing from the comparison after activation.
    driver.advanceFrames(3);
    journal.clear();

    // Waking happens inside this call, with no frame in between, and again both awakes come before
    // the first enable.
    asleep->setActive(true);
    EXPECT_EQ(journal.joined(), "asleep.awake deep.awake asleep.enable deep.enable");
    EXPECT_EQ(asleep->getComponent<Recorder>()->updates, 0);
    driver.advanceFrames(1);
    EXPECT_EQ(asleep->getComponent<Recorder>()->updates, 1);

    // Hiding and showing again: no second awake or start.
    journal.clear();
    // No frame passes between the two calls, yet each leaves its own entries: hiding and showing
    // are not merged into nothing.
    asleep->setActive(false);
    asleep->setActive(true);
    driver.advanceFrames(1);
    EXPECT_EQ(journal.joined(), "asleep.disable deep.disable asleep.enable deep.enable");
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameWakesAtOnceAndUpdatesFromTheNextFrame) {
    GameObject* host = world().adopt(recorded("host"));
    driver.advanceFrames(1);
    Recorder* added = nullptr;
    // The guard matters because this callback runs again in the next frame, where a second added
    // component would spoil the expected journal.
    host->getComponent<Recorder>()->onUpdate = [&](Recorder& r) {
        if (!added) added = r.gameObject().addComponent<Recorder>("added");
    };
    journal.clear();
    driver.advanceFrames(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(journal.joined(), "added.awake added.enable");
    EXPECT_EQ(added->updates, 0);
    driver.advanceFrames(1);
    // The journal was not cleared, so only the start is new.
    EXPECT_EQ(journal.joined(), "added.awake added.enable added.start");
    EXPECT_EQ(added->updates, 1);
}

TEST_F(LifecycleTest, DisabledComponentWakesButWaitsForItsStart) {
    auto o = std::make_unique<GameObject>("o");
    auto* r = o->addComponent<Recorder>("r");
    // Disabled before adoption, so no enable or disable entry comes first.
    r->setEnabled(false);
    world().adopt(std::move(o));
    driver.advanceFrames(2);
    EXPECT_EQ(journal.joined(), "r.awake");
    r->setEnabled(true);
    driver.advanceFrames(1);
    EXPECT_EQ(journal.joined(), "r.awake r.enable r.start");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, RemovalWaitsForTheEndOfTheFrame) {
    GameObject* first = world().adopt(recorded("first"));
    auto tree = recorded("doomed");
    tree->addChild(recorded("inner"));
    GameObject* doomed = world().adopt(std::move(tree));
    driver.advanceFrames(1);
    // The doomed component is gone after the frame: its updates are counted from outside it.
    int doomedUpdates = 0;
    // The counter is raised before onUpdate is called. The first frame leaves it at 1 with no
    // callback set, so in the second frame both callbacks read 2, which is the value that triggers
    // the removal.
    doomed->getComponent<Recorder>()->onUpdate = [&](Recorder& r) { doomedUpdates = r.updates; };
    first->getComponent<Recorder>()->onUpdate = [&](Recorder& r) {
        if (r.updates == 2) r.world().destroy(doomed);
    };
    journal.clear();
    driver.advanceFrames(1);
    // Still updated in the frame of the request, removed after it: disable then destroy.
    EXPECT_EQ(doomedUpdates, 2);
    EXPECT_EQ(journal.joined(), "doomed.disable inner.disable doomed.destroy inner.destroy");
    EXPECT_EQ(world().find("doomed"), nullptr);
    EXPECT_EQ(world().find("inner"), nullptr);
}

TEST_F(LifecycleTest, ObjectNeverWokenGetsNoDestroy) {
    GameObject* asleep = world().adopt(recorded("asleep", false));
    world().destroy(asleep);
    world().destroy(asleep);  // twice is harmless
    driver.advanceFrames(1);
    EXPECT_EQ(journal.joined(), "");
    EXPECT_EQ(world().find("asleep", true), nullptr);
}

TEST_F(LifecycleTest, SceneChangeAppliesBetweenFramesAndRemovesEverything) {
    GameObject* old = world().adopt(recorded("old"));
    driver.advanceFrames(1);
    // The request is made while the old object is itself updating; its removal shows by the end of
    // the same advanceFrames call.
    old->getComponent<Recorder>()->onUpdate = [](Recorder& r) { r.world().loadScene("ClickCounter"); };
    journal.clear();
    driver.advanceFrames(1);
    EXPECT_EQ(journal.joined(), "old.disable old.destroy");
    EXPECT_EQ(world().sceneName(), "ClickCounter");
    EXPECT_NE(world().find("Canvas/Label"), nullptr);
}

TEST_F(LifecycleTest, MissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(driver.loadScene("ClickCounter"));
    // Unlike the driver's load above, this request reports no failure here; the result is visible
    // only after a frame.
    world().loadScene("NoSuchScene");
    driver.advanceFrames(1);
    EXPECT_EQ(world().sceneName(), "ClickCounter");
    EXPECT_NE(world().find("Canvas/Button"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    struct Case {
        double timeScale;
        double frame;
        int frames;
        int steps;
    };
    // Steps are frames times frame length times scale, divided by 0.02. At 0.05 a frame holds 2.5
    // steps, so the half left over must carry into the second frame to reach 5 in all. At 1/60 a
    // frame is shorter than a step, so some frames run none.
    const Case cases[] = {
        {1, 0.02, 10, 10},    // one step a frame
        {1, 1.0 / 60, 60, 50},  // a second of frames makes fifty steps
        {1, 0.05, 2, 5},      // long frames run several steps
        {0.5, 0.02, 10, 5},   // half speed
        {0, 0.02, 10, 0},     // paused
    };
    for (const auto& c : cases) {
        EngineFixture fresh;
        Recorder* r = fresh.driver.world().adopt(EngineFixture::recorded("r"))->getComponent<Recorder>();
        // A frame of zero seconds starts the component without adding game time, so the step count
        // begins at 0.
        fresh.driver.advanceFrames(1, 0);  // start
        fresh.driver.context().time().setTimeScale(c.timeScale);
        fresh.driver.advanceFrames(c.frames, c.frame);
        EXPECT_EQ(r->fixedUpdates, c.steps) << "scale " << c.timeScale << ", frame " << c.frame;
    }
}

}  // namespace
}  // namespace letrario
