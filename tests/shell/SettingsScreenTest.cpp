// The settings screen: each row steps its setting, which is saved and applied at once.
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/HeadlessDriver.h"
#include "engine/KeyboardFocus.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "settings/GameSettings.h"
#include "settings/PrefKeys.h"
#include "shell/CanvasSettings.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "shell/ServicesCatalogue.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

// The text size is one setting for the whole process: every test leaves it at 100 %.
struct TextSizeReset {
    ~TextSizeReset() { Text::setGlobalScale(1); }
};

// Loads the settings scene in English for each test. A row is named by its tag, which is also the
// key of its label's text.
class SettingsScreenTest : public ::testing::Test {
protected:
    SettingsScreenTest() : driver(kResources) {
        registerGameComponents(driver.registry());
        Idioma::setResourcesFolder(kResources);
        driver.settings().setString("IDIOMA", "en");
        Idioma::updateTranslations();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(driver.loadScene("SettingsScene"));
        driver.advanceFrames(2);
        // front() relies on the scene holding a CanvasSettings. The pointer belongs to the loaded
        // scene, so it is good only as long as that scene stays.
        screen = driver.world().findComponents<CanvasSettings>().front();
    }
    // Reads the label on screen and not the stored setting, so that the tests can compare the two.
    std::string shown(const std::string& tag) {
        return screen->row(tag)->find("Value/Label")->getComponent<Text>()->text();
    }
    // Goes through a click on the row's value, for example
    // Canvas/List/Content/Row_settings_rate/Value, then runs a frame before the new state is read.
    // False means the click did not succeed.
    bool clickRow(const std::string& tag) {
        const bool ok = driver.click("Canvas/List/Content/Row_" + tag + "/Value");
        driver.advanceFrames(1);
        return ok;
    }

    // Declared first and so destroyed last, once the driver and its texts are gone.
    TextSizeReset reset;
    HeadlessDriver driver;
    CanvasSettings* screen = nullptr;
};

TEST_F(SettingsScreenTest, EachRowStepsItsSettingAndShowsTheNewValue) {
    // shownSteps has one entry more than storedSteps, the value before the first click. The steps
    // go round: five clicks take the speech rate from 100 through 125, 150, 70 and 85 back to 100.
    // Play by ear comes last and is left on, so no other row is stepped while it is on.
    const struct {
        const char* tag;
        const char* key;
        std::vector<std::string> shownSteps;  // what the row reads now and after each click
        std::vector<int> storedSteps;         // what the store holds after each click
    } cases[] = {
        {"settings_effects", PrefKeys::soundEffects, {"Off", "On", "Off"}, {1, 0}},
        {"settings_spoken", PrefKeys::sonido, {"Off", "On", "Off"}, {1, 0}},
        {"settings_rate", PrefKeys::speechRate, {"100 %", "125 %", "150 %", "70 %", "85 %", "100 %"}, {125, 150, 70, 85, 100}},
        {"settings_text_size", PrefKeys::textSize, {"100 %", "125 %", "150 %", "100 %"}, {125, 150, 100}},
        {"settings_reduced_motion", PrefKeys::reducedMotion, {"Off", "On", "Off"}, {1, 0}},
        {"settings_relaxed_clock", PrefKeys::relaxedClock, {"Off", "On", "Off"}, {1, 0}},
        {"settings_play_by_ear", PrefKeys::playByEar, {"Off", "On"}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ASSERT_NE(screen->row(c.tag), nullptr);
        EXPECT_EQ(screen->row(c.tag)->find("Label")->getComponent<Text>()->text(), Idioma::getText(c.tag));
        EXPECT_EQ(shown(c.tag), c.shownSteps[0]);
        for (size_t i = 0; i < c.storedSteps.size(); ++i) {
            ASSERT_TRUE(clickRow(c.tag));
            // No row stores -1, so a key that was never written cannot pass for a 0.
            EXPECT_EQ(driver.settings().getInt(c.key, -1), c.storedSteps[i]);
            EXPECT_EQ(shown(c.tag), c.shownSteps[i + 1]);
        }
    }
}

// Played by ear, a row worked from the keyboard (Enter or Space on its ring) says its name with
// the new value; the row that switches play by ear off says so, then the voice is quiet.
TEST_F(SettingsScreenTest, ByEarARowWorkedByKeysSaysItsNewValue) {
    // Written to the store after the scene has loaded, so the rows have to take notice of it while
    // the screen is already open.
    driver.settings().setInt(PrefKeys::playByEar, 1);
    std::vector<std::string> said;
    // The recorder is static and refers to the local said, so it is cleared at the end of the
    // test.
    SelfVoicing::recorder = [&said](const std::string& text) { said.push_back(text); };
    KeyboardFocus& focus = driver.world().events().keyboard();
    // The rows keep their state from case to case: Enter takes the text size from 100 to 125, and
    // Space then takes it on to 150.
    const struct {
        const char* tag;
        Key key;
        std::string wanted;
    } cases[] = {
        {"settings_text_size", Key::Enter, "Text size, 125 %"},
        {"settings_text_size", Key::Space, "Text size, 150 %"},
        {"settings_effects", Key::Enter, "Sound effects, On"},
        {"settings_rate", Key::Space, "Speech rate, 125 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.key == Key::Enter ? " by Enter" : " by Space"));
        focus.focus(screen->row(c.tag)->find("Value"));
        // Taking the focus may speak too, so the list is emptied after the focus has moved and
        // before the key is pressed.
        said.clear();
        driver.pressKey(c.key);
        driver.advanceFrames(1);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), c.wanted);
    }
    focus.focus(screen->row("settings_play_by_ear")->find("Value"));
    said.clear();
    driver.pressKey(Key::Enter);
    driver.advanceFrames(1);
    EXPECT_EQ(driver.settings().getInt(PrefKeys::playByEar, -1), 0);
    // The recorder hears nothing because play by ear is already off, while lastSpoken shows that
    // the closing words did reach the voice. said.front() is evaluated only if the check fails,
    // when there is an entry to show.
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(TextToSpeechQuira::lastSpoken(), Idioma::getText("settings_play_by_ear") + ", " + Idioma::getText("off"));
    SelfVoicing::recorder = nullptr;
}

TEST_F(SettingsScreenTest, ALargerTextSizeReLaysOutTextsButNeverCutsOne) {
    Text* title = driver.find("Canvas/TopBar/Title")->getComponent<Text>();
    Text* label = screen->row("settings_rate")->find("Label")->getComponent<Text>();
    // Measured before the clicks, which take the size from 100 to 125 and then to 150.
    const int titleBefore = title->drawnSize(), labelBefore = label->drawnSize();
    ASSERT_TRUE(clickRow("settings_text_size"));
    ASSERT_TRUE(clickRow("settings_text_size"));
    EXPECT_EQ(GameSettings::textSize(), 150);
    EXPECT_GT(label->drawnSize(), labelBefore) << "a short label grows at once";
    // The title is as wide as its bar: it may grow only as far as it still fits.
    EXPECT_GE(title->drawnSize(), titleBefore);
    // Goes through the texts of the whole screen, not just the two above. Inactive and empty ones
    // are passed over, as they draw nothing.
    for (Text* t : driver.world().findComponents<Text>()) {
        if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
        float height = 0, widest = 0;
        for (const auto& line : t->lines()) {
            height += line.height;
            widest = std::max(widest, line.width);
        }
        const Vec2 box = t->gameObject().rect().size();
        // The half unit leaves room for rounding in the measured widths.
        EXPECT_LE(widest, box.x + 0.5f) << t->gameObject().path() << " " << t->text();
        // A text may shrink to fit its box, but not below half of its set font size.
        EXPECT_GE(t->drawnSize(), t->fontSize() * 0.5) << t->gameObject().path();
    }
}

TEST(GameSettingsTest, ADamagedStoredStepReadsAsTheDefault) {
    test::ScopedPrefs prefs;
    test::CapturedLogs logs;
    // Written past GameSettings, whose setter would refuse them: neither 300 nor -4 is among the
    // steps offered.
    Prefs::setInt(PrefKeys::textSize, 300);
    Prefs::setInt(PrefKeys::speechRate, -4);
    EXPECT_EQ(GameSettings::textSize(), 100);
    EXPECT_EQ(GameSettings::speechRate(), 100);
    // A step that is not offered is not stored either.
    GameSettings::setTextSize(110);
    // Still 300: the refused 110 was not stored, and reading the default did not repair the store
    // either.
    EXPECT_EQ(Prefs::getInt(PrefKeys::textSize), 300);
    // This test has no fixture to reset the scale, which would otherwise outlive it.
    Text::setGlobalScale(1);
}

TEST(GameSettingsTest, AFreshInstallIsSilentAndTheEffectsFollowTheSpeakerUntilSetApart) {
    test::ScopedPrefs prefs;
    EXPECT_FALSE(GameSettings::soundEffects());
    EXPECT_FALSE(TextToSpeechQuira::isSound());
    // The effects have no value of their own yet, so switching the speaker on brings them along.
    TextToSpeechQuira::saveSound(true);
    EXPECT_TRUE(GameSettings::soundEffects());
    // From here on the effects have their own value. The two are then tried in both opposite
    // states, effects off with the speaker on and the reverse.
    GameSettings::setSoundEffects(false);
    EXPECT_FALSE(GameSettings::soundEffects());
    EXPECT_TRUE(TextToSpeechQuira::isSound()) << "the speaker keeps the spoken clues alone";
    TextToSpeechQuira::saveSound(false);
    GameSettings::setSoundEffects(true);
    EXPECT_TRUE(GameSettings::soundEffects());
    EXPECT_FALSE(GameSettings::reducedMotion());
    EXPECT_FALSE(GameSettings::relaxedClock());
    EXPECT_FALSE(GameSettings::playByEar());
    EXPECT_EQ(GameSettings::speechVoice("es-ES"), "");
}

TEST(GameSettingsTest, ARelaxedTimedGameReachesNoBoardAndNoMedal) {
    // Boards 3, 4 and 5 are played against a clock, so a relaxed game is kept off them. Boards 2
    // and 1 have none, so the same flag must not hold their scores back.
    const struct {
        const char* name;
        int board;
        bool relaxed;
        bool reported;
    } cases[] = {
        {"Letra on the normal clock", 4, false, true},  {"Letra on the relaxed clock", 4, true, false},
        {"timed Rosco relaxed", 5, true, false},        {"CocoLoco relaxed", 3, true, false},
        {"Duelo has no clock to relax", 2, true, true}, {"untimed Rosco has none either", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New preferences for each case, so that a score reported in one is not found in the next.
        test::ScopedPrefs prefs;
        LocalGameServices local;
        PlayGames::use(&local);
        // Has to come before the report, which decides by this flag whether the score counts.
        GameSettings::setRelaxedGame(c.relaxed);
        PlayGames::reportScore(7, c.board);
        if (c.board == 4) PlayGames::unlockArchievementLetraMedals(true, false, false);
        PlayGames::use(nullptr);
        bool any = false;
        // Looks through all the boards and not just the one played, so a score filed under another
        // mode would show up too.
        for (const auto& b : ServicesCatalogue::boards()) any = any || !LocalGameServices::history(b.id).empty();
        EXPECT_EQ(any, c.reported);
        bool medal = false;
        for (const auto& m : ServicesCatalogue::medals()) medal = medal || LocalGameServices::unlockedOn(m.id) > 0;
        // A medal is tried only in the two Letra cases, so it is checked only there.
        if (c.board == 4) EXPECT_EQ(medal, c.reported);
    }
}

}  // namespace
}  // namespace letrario
