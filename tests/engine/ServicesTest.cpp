/*
 * Checks engine components and services from outside: a test builds objects in a headless world,
 * advances frames or seconds, then reads component state, the drawn commands or what the backend
 * recorded. GoogleTest constructs the fixture anew for each test, so worlds, clocks and time
 * scales are not shared. Logs::isDebug is static and does outlive a test, so the tests that switch
 * it on put the old value back. Changes that the engine applies during a frame need an advance
 * before they are checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Animator.h"
#include "engine/AppInfo.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Body2D.h"
#include "engine/CanvasGroup.h"
#include "engine/EngineContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/GameTime.h"
#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/Singleton.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

class ServicesTest : public ::testing::Test {
protected:
    // The world holds the object; the pointer is only for use within the test and is not deleted
    // here.
    GameObject* make(const std::string& name) { return driver.world().createObject(name); }
    HeadlessDriver driver{test::engineData()};
};

TEST_F(ServicesTest, CrossFadesMoveTheTintNotTheColour) {
    auto* image = make("Part")->addComponent<Image>();
    image->setColor({0, 0, 1, 1});
    driver.advanceFrames(1);
    // The third argument chooses real time over game time and the fourth lets alpha fade along
    // with the colour. A length of 0.01 s is over within the single frame that follows.
    image->crossFadeColor({1, 0, 0, 0}, 0.01f, false, true);  // "at once" in practice
    driver.advanceFrames(1);
    EXPECT_EQ(image->tint(), (Color{1, 0, 0, 0}));
    image->crossFadeColor(Color::white(), 1, false, true);
    // Halfway through the one second fade from (1, 0, 0, 0) to white, green and alpha have both
    // gone from 0 to 0.5. The tolerance is there because time moves in whole frames.
    driver.advanceSeconds(0.5);
    EXPECT_NEAR(image->tint().g, 0.5f, 0.02f);
    EXPECT_NEAR(image->tint().a, 0.5f, 0.02f);
    // Game time stopped: the fade holds; an unscaled one goes on.
    driver.context().time().setTimeScale(0);
    driver.advanceSeconds(1);
    EXPECT_NEAR(image->tint().a, 0.5f, 0.02f);
    // This fade ignores the time scale, so it finishes although game time is still stopped. It
    // starts from the held alpha of about 0.5 and ends at exactly 0, while the image's own colour
    // is still the blue set at the start.
    image->crossFadeAlpha(0, 0.5f, true);
    driver.advanceSeconds(0.5);
    EXPECT_EQ(image->tint().a, 0);
    EXPECT_EQ(image->color(), (Color{0, 0, 1, 1}));
    // Zero length is at once, also before the first frame.
    image->crossFadeAlpha(1, 0, false);
    EXPECT_EQ(image->tint().a, 1);
}

TEST_F(ServicesTest, DrawnColourFollowsCanvasGroupsAndFill) {
    GameObject* group = make("Group");
    group->addComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* bar = driver.world().createObject("Bar", group);
    bar->rect().sizeDelta = {200, 20};
    auto* image = bar->addComponent<Image>();
    image->setType(Image::Type::Filled);
    // Fill amounts above 1 are cut to 1 when they are set, so a reader never sees 1.5.
    image->setFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1);
    image->setFillAmount(0.25f);
    driver.advanceFrames(1);
    const DrawCommand* drawn = nullptr;
    for (const auto& c : driver.engine().lastFrame().commands) {
        // The last rectangle in the command list wins; the bar is the only object with an image
        // here. The pointer leads into the frame's own list, so the checks must come before
        // another frame is advanced.
        if (c.kind == DrawCommand::Kind::Rect) drawn = &c;
    }
    ASSERT_NE(drawn, nullptr);
    // The image keeps its default alpha and the group above it contributes the factor 0.5.
    EXPECT_FLOAT_EQ(drawn->color.a, 0.5f);
    EXPECT_FLOAT_EQ(drawn->rect.w, 50);  // a quarter of the bar, from the left
    // An x of 260 plus half of the 200 width puts the bar's centre at 360. Filling to a quarter
    // keeps that left edge and cuts the width to 50.
    EXPECT_FLOAT_EQ(drawn->rect.x, 260);
}

TEST_F(ServicesTest, AnimatorPlaysNamedStates) {
    GameObject* word = make("Word");
    word->addComponent<Image>();
    auto* animator = word->addComponent<Animator>();
    Animator::State flash;
    // A track pairs a list of key times with one row of values per time: alpha goes 1, 0, 1 at 0,
    // 0.5 and 1 s, while scale goes from (1, 1) to (3, 2) over one second.
    flash.tracks["alpha"] = {{0, 0.5f, 1}, {{1}, {0}, {1}}};
    flash.tracks["scale"] = {{0, 1}, {{1, 1}, {3, 2}}};
    animator->addState("Flash", flash);
    driver.advanceFrames(1);
    {
        test::CapturedLogs logs;
        const bool wasDebug = Logs::isDebug;
        Logs::isDebug = true;
        // An unknown name makes play return false and leaves a message, which the test looks for
        // with debug logging switched on.
        EXPECT_FALSE(animator->play("Blink"));
        Logs::isDebug = wasDebug;
        EXPECT_TRUE(logs.contains("no state \"Blink\""));
    }
    ASSERT_TRUE(animator->play("Flash"));
    driver.advanceSeconds(0.5);
    EXPECT_NEAR(word->getComponent<Image>()->tint().a, 0, 0.02);
    // Half a second is midway between the scale keys 1 and 3, hence 2. The alpha track has a key
    // of 0 at that same moment and reaches the image through its tint.
    EXPECT_NEAR(word->rect().scale.x, 2, 0.02);
    driver.advanceSeconds(1);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_FLOAT_EQ(word->rect().scale.x, 3);  // holds its last keys
    // Disabled, it stands still.
    animator->play("Flash");
    animator->setEnabled(false);
    driver.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
}

TEST_F(ServicesTest, BodyTakesAForceAndFalls) {
    GameObject* part = make("Part");
    auto* body = part->addComponent<Body2D>();
    driver.advanceFrames(1);
    const Vec2 start = part->rect().worldPosition();
    body->addForce({700, 200});
    driver.advanceFrames(1, 0.02);  // one fixed step: the force acts once
    // A force of 700 for 0.02 s adds 14 to the speed, and 200 adds 4, from which gravity takes
    // 9.81 × 0.02, about 0.196. Both are for a body with its default mass.
    EXPECT_NEAR(body->velocity.x, 14, 1e-3);
    EXPECT_NEAR(body->velocity.y, 4 - 9.81f * 0.02f, 1e-3);
    driver.advanceSeconds(1);
    // The force must be spent after one step: were it applied again, the sideways speed would
    // grow. Vertically, 4 − 9.81 × 1.02 is about −6, so the body is falling by now.
    EXPECT_NEAR(body->velocity.x, 14, 1e-3);  // nothing slows it sideways
    EXPECT_LT(body->velocity.y, 0);           // gravity has turned it downwards
    // About one second at speed 14 moves the part more than 1400 in world position, so a unit of
    // velocity is worth roughly a hundred position units per second.
    EXPECT_GT(part->rect().worldPosition().x, start.x + 1400);
    // Paused game time: no step, no movement.
    driver.context().time().setTimeScale(0);
    const Vec2 held = part->rect().worldPosition();
    driver.advanceSeconds(1);
    EXPECT_EQ(part->rect().worldPosition(), held);
}

TEST_F(ServicesTest, AudioSourcePlaysAndStopsWithItsComponent) {
    auto* source = make("Sound")->addComponent<AudioSource>();
    source->clip = "click";
    driver.advanceFrames(1);
    source->play();
    // A one-shot sound is played beside the clip and does not replace it, so the backend records
    // two sounds, the second at its own volume.
    source->playOneShot("click", 0.5f);
    ASSERT_EQ(driver.backend().soundsPlayed().size(), 2u);
    EXPECT_EQ(driver.backend().soundsPlayed()[1].volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Hiding the object stops its sound at once; no frame is advanced before the check.
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    driver.context().audio().setPaused(true);
    EXPECT_TRUE(driver.backend().soundPaused());
}

TEST_F(ServicesTest, ApplicationFactsComeFromTheBuild) {
    const AppInfo& app = driver.context().app();
    EXPECT_EQ(app.identifier, "org.letrario.game");
    EXPECT_EQ(app.productName, "Letrario");
    EXPECT_EQ(app.company, "Letrario");
    EXPECT_FALSE(app.version.empty());
    EXPECT_EQ(app.platform, "Linux");
    // The assets path is the very folder that the fixture handed to the driver.
    EXPECT_EQ(app.assetsPath, test::engineData());
}

TEST_F(ServicesTest, ScreenFactsAndSleep) {
    Screen& screen = driver.context().screen();
    driver.advanceFrames(1);
    EXPECT_EQ(screen.orientation(), Screen::Orientation::Portrait);
    // The new size is read after a frame has passed, as orientation and width are looked at only
    // then.
    driver.setWindowSize({1280, 720});
    driver.advanceFrames(1);
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_TRUE(Screen::isLandscape(screen.orientation()));
    driver.context().setSleepTimeout(Screen::kNeverSleep);
    EXPECT_TRUE(driver.backend().keepScreenOn());
    // A timeout other than kNeverSleep gives the screen back to the system's own sleep rules. Both
    // calls reach the backend without a frame in between.
    driver.context().setSleepTimeout(1);
    EXPECT_FALSE(driver.backend().keepScreenOn());
}

// A kind of component of which a scene holds one.
class Speaker : public Component {};

TEST_F(ServicesTest, SingletonFindsMakesOrReplacesTheInstance) {
    driver.registry().add<Speaker>("Speaker");
    // None: one is made on an object named after the kind.
    Speaker* made = Singleton<Speaker>::instance(driver.world());
    EXPECT_EQ(made->gameObject().name(), "Speaker");
    EXPECT_EQ(Singleton<Speaker>::instance(driver.world()), made);

    // A fresh screen with two: the error, both objects removed, a new one.
    ASSERT_TRUE(driver.loadScene("ClickCounter"));
    GameObject* a = make("A");
    a->addComponent<Speaker>();
    GameObject* b = make("B");
    b->addComponent<Speaker>();
    test::CapturedLogs logs;
    const bool wasDebug = Logs::isDebug;
    Logs::isDebug = true;
    Speaker* fresh = Singleton<Speaker>::instance(driver.world());
    Logs::isDebug = wasDebug;
    EXPECT_TRUE(logs.contains("You have more than one Speaker in the scene. You only need 1, it's a singleton!"));
    EXPECT_EQ(fresh->gameObject().name(), "Speaker");
    // The lookups for A and B wait for a frame, in which requested removals are carried out. One
    // Speaker must be left then, the new one.
    driver.advanceFrames(1);
    EXPECT_EQ(driver.world().find("A"), nullptr);
    EXPECT_EQ(driver.world().find("B"), nullptr);
    EXPECT_EQ(driver.world().findComponents<Speaker>().size(), 1u);

    // Exactly one in the scene: that one.
    ASSERT_TRUE(driver.loadScene("ClickCounter"));
    Speaker* only = make("Only")->addComponent<Speaker>();
    EXPECT_EQ(Singleton<Speaker>::instance(driver.world()), only);
}

TEST_F(ServicesTest, ScreenshotWritesAPictureOfTheFrame) {
    ASSERT_TRUE(driver.loadScene("ClickCounter"));
    driver.advanceFrames(1);
    test::TempDir dir;
    ASSERT_TRUE(driver.screenshot(dir / "shot.png"));
    std::ifstream in(dir / "shot.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, 33 bytes together, so a
    // larger file holds something after its header. The size is asserted first because substr
    // throws when it starts past the end.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    Bitmap picture;
    ASSERT_TRUE(driver.context().captureScreen(picture));
    // The corner shows the background colour (#f4efe1); the button's edge its own (#3f7fbf).
    EXPECT_EQ(picture.pixel(2, 2)[0], 0xf4);
    EXPECT_EQ(picture.pixel(220, 600)[2], 0xbf);
}

}  // namespace
}  // namespace letrario
