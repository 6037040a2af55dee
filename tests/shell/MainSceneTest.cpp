/*
 * Drives the main screen without a window: it loads the real scene, clicks and presses keys by
 * object path, lets frames pass, then reads texts, positions, settings and the quit request. Most
 * tests share one fixture that loads no scene itself, so a test can set the language first.
 * Navigation by the back key is checked apart, on three tiny scenes written to a temporary folder.
 * Frames matter throughout, since slides and scene changes need time to finish before they can be
 * checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameComponents.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/HeadlessDriver.h"
#include "engine/Logs.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "shell/ButtonDropdown.h"
#include "shell/DialogChangeLanguage.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

class MainSceneTest : public ::testing::Test {
protected:
    // Component types and the language folder are set before any test loads a scene. Each test
    // gets a new driver, so a quit request or an open dialog does not carry over to the next.
    MainSceneTest() : driver(kResources, {720, 1280}) {
        registerGameComponents(driver.registry());
        Idioma::setResourcesFolder(kResources);
    }
    HeadlessDriver driver;
};

// No language is set beforehand, so the IDIOMA key found afterwards was written by the start
// itself. The coins are checked twice, as stored and as shown in the wallet.
TEST_F(MainSceneTest, FirstStartChoosesALanguageAndGrantsTheCoins) {
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    EXPECT_TRUE(driver.settings().hasKey("IDIOMA"));
    EXPECT_EQ(driver.settings().getInt("game_coins"), 350);
    EXPECT_EQ(driver.text("Canvas/TopBar/Wallet/TextCoins"), "350");
}

// A player's start writes no debug lines: only --debug asks for them.
TEST_F(MainSceneTest, TheShippedStartWritesNoDebugLines) {
    const bool wasDebug = Logs::isDebug;
    // Switched on first, so that the false expected below proves the start turned it off and is
    // not just the value it already had. The flag is static, so the old value is put back for the
    // tests that follow.
    Logs::isDebug = true;
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    EXPECT_FALSE(Logs::isDebug);
    Logs::isDebug = wasDebug;
}

// The sign-in button says what it does, in the player's language.
TEST_F(MainSceneTest, TheSignInButtonIsLabelled) {
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    const std::string button = "Canvas/TopBar/GameServices/ButtonSignIn";
    ASSERT_TRUE(driver.isActive(button)) << "no one signed in";
    EXPECT_EQ(driver.text(button + "/Label"), Idioma::getText("sign_in"));
    // The line above would also pass if both sides gave the bare tag "sign_in"; the literal word
    // rules that out. It is Spanish, the language the start chose, as this test sets none.
    EXPECT_EQ(Idioma::getText("sign_in"), "Entrar");
}

TEST_F(MainSceneTest, TheBackKeyQuitsFromTheMainScreen) {
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    EXPECT_FALSE(driver.context().quitRequested());
    // The request is visible as soon as the key is pressed, with no frame in between.
    driver.pressKey(Key::Back);
    EXPECT_TRUE(driver.context().quitRequested());
}

TEST_F(MainSceneTest, RoscoEntriesStoreTheTimeSwitch) {
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    ASSERT_TRUE(driver.click("Canvas/Modes/ButtonRoscoTime"));
    EXPECT_EQ(driver.settings().getInt("is_rosco_time"), 1);
    // The main screen is loaded anew so that the second click starts from it, whatever the first
    // one opened.
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    ASSERT_TRUE(driver.click("Canvas/Modes/ButtonRosco"));
    // The default of -1 tells a stored 0 from a missing key: the plain entry must write the switch
    // off, not merely leave it unset.
    EXPECT_EQ(driver.settings().getInt("is_rosco_time", -1), 0);
}

// Letra and Escalera exist in Spanish only; the dialog colours the language in use.
TEST_F(MainSceneTest, TheLanguageDialogSwitchesTextsEntriesAndColours) {
    // Set before loading, so the screen starts in English and the Spanish entries are hidden from
    // the beginning.
    driver.settings().setString("IDIOMA", "en");
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    EXPECT_FALSE(driver.isActive("Canvas/Modes/ButtonLetra"));
    ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonFlag"));
    driver.advanceFrames(1);
    ASSERT_TRUE(driver.isActive("Canvas/DialogChangeLanguage/Body"));
    const std::string grid = "Canvas/DialogChangeLanguage/Body/ImageBackground/GridLayout/";
    EXPECT_EQ(driver.text(grid + "ButtonDE"), Idioma::getText("german"));

    // Spanish, French and Spanish again: the two extra entries must appear, vanish and come back.
    // Spanish comes first because it supplies the height the other rounds are compared with.
    const struct {
        const char* button;
        const char* code;
        bool spanishEntries;
        const char* duel;
    } cases[] = {{"ButtonES", "es", true, "mode_duelo"}, {"ButtonFR", "fr", false, "mode_duelo"},
                 {"ButtonES", "es", true, "mode_duelo"}};
    // A negative value means not measured yet. The first round, in Spanish, stores its height and
    // so compares with itself; French and the second Spanish round must then match it within half
    // a unit.
    float firstRoscoY = -1;
    for (const auto& c : cases) {
        // In the first round the dialog is still open from the click above. A pick closes it, so
        // later rounds open it again through the flag.
        if (!driver.isActive("Canvas/DialogChangeLanguage/Body")) ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonFlag"));
        ASSERT_TRUE(driver.click(grid + c.button)) << c.button;
        driver.advanceFrames(1);
        EXPECT_FALSE(driver.isActive("Canvas/DialogChangeLanguage/Body")) << "a pick closes the dialog";
        EXPECT_EQ(Idioma::getIdioma(), c.code);
        EXPECT_EQ(driver.isActive("Canvas/Modes/ButtonLetra"), c.spanishEntries) << c.code;
        EXPECT_EQ(driver.isActive("Canvas/Modes/ButtonEscalera"), c.spanishEntries) << c.code;
        // The list closes up under the title: its first entry stays where it is in Spanish.
        driver.advanceFrames(1);
        const float roscoY = driver.find("Canvas/Modes/ButtonRosco")->rect().worldPosition().y;
        if (firstRoscoY < 0) firstRoscoY = roscoY;
        EXPECT_NEAR(roscoY, firstRoscoY, 0.5) << c.code;
        EXPECT_EQ(driver.text("Canvas/Modes/ButtonDuelo/Label"), Idioma::getText(c.duel)) << "texts follow at once";
        auto* dialog = driver.component<DialogChangeLanguage>("Canvas/DialogChangeLanguage/Body");
        for (const auto& entry : DialogChangeLanguage::kButtons) {
            // The paths in kButtons are relative to the dialog's "Body". The buttons can be looked
            // up although the dialog has just closed.
            auto* b = driver.component<Button>(std::string("Canvas/DialogChangeLanguage/Body/") + entry.path);
            ASSERT_NE(b, nullptr);
            // One button carries the colour of the language in use and the others are white, so a
            // new pick must also reset the old one: after going from "es" to "fr", the Spanish
            // button has to be white again.
            Color expected = std::string(entry.code) == c.code ? dialog->colorActualLanguage : Color(1, 1, 1, 1);
            EXPECT_EQ(b->colors().normal, expected) << entry.code;
        }
    }
    // Inside the loop the label is compared with getText(), which would also match if both gave
    // the tag, so the tag itself is excluded here.
    EXPECT_NE(driver.text("Canvas/Modes/ButtonDuelo/Label"), "mode_duelo") << "a tag never shows instead of a text";
}

TEST(NavigationTest, ABackButtonOpensItsSceneAndByDefaultTheMainScreen) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    // Writes a scene with nothing but a Canvas holding the given components. The stream closes at
    // the end of the statement, so the file is ready to load.
    auto scene = [&](const std::string& name, const std::string& components) {
        std::ofstream(dir / "scenes" / (name + ".json"))
            << R"({"objects": [{"name": "Canvas", "rect": {"anchor": "stretch", "size": [0, 0]}, "components": [)"
            << components << "]}]}";
    };
    // The scenes form a chain: Deep names Sub, Sub names none and so falls back to MainScene, and
    // MainScene is the one marked to quit.
    scene("MainScene", R"({"type": "BackButton", "isQuitOnBack": true})");
    scene("Sub", R"({"type": "BackButton"})");
    scene("Deep", R"({"type": "BackButton", "scene": "Sub"})");
    HeadlessDriver driver(dir.path());
    registerGameComponents(driver.registry());
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"Sub", "MainScene"}, {"Deep", "Sub"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(driver.loadScene(c.from));
        driver.advanceFrames(1);
        driver.pressKey(Key::Back);
        driver.advanceFrames(1);
        EXPECT_EQ(driver.world().sceneName(), c.to) << c.from;
        EXPECT_FALSE(driver.context().quitRequested());
    }
    // The last round ended in Sub, so one more press follows the chain from there to MainScene
    // without loading anything by hand.
    driver.pressKey(Key::Back);
    driver.advanceFrames(1);
    EXPECT_EQ(driver.world().sceneName(), "MainScene");
    // An unknown scene is logged and the screen stays.
    driver.world().loadScene("NoSuchScene");
    driver.advanceFrames(1);
    EXPECT_EQ(driver.world().sceneName(), "MainScene");
}

}  // namespace
}  // namespace letrario

namespace letrario {
namespace {

TEST_F(MainSceneTest, TheMenuSlidesOpenAndShut) {
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    auto* menu = driver.component<ButtonDropdown>("Canvas/Dropdown");
    ASSERT_NE(menu, nullptr);
    // The resting position is measured, not written as a number, and the menu must return to
    // exactly this height after an item is picked.
    const float hidden = driver.find("Canvas/Dropdown")->rect().anchoredPosition.y;
    ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonMenu"));
    // A second of frames lets the slide finish; a position read earlier could lie anywhere on the
    // way.
    driver.advanceSeconds(1);
    EXPECT_FLOAT_EQ(driver.find("Canvas/Dropdown")->rect().anchoredPosition.y, -136) << "open below the top bar";
    EXPECT_FALSE(menu->isOpen());  // the flag reads true while the menu is up and away
    ASSERT_TRUE(driver.click("Canvas/Dropdown/VerticalLayout/ButtonAbout"));
    driver.advanceSeconds(1);
    EXPECT_TRUE(driver.isActive("Canvas/DialogAbout/Body"));
    EXPECT_EQ(driver.text("Canvas/DialogAbout/Body/ImageBackground/TextAppName"), "Letrario");
    // Under the name: the version, the credits and the licences, not the name again.
    const std::string about = "Canvas/DialogAbout/Body/ImageBackground/";
    // The number is taken from the application's own data, so a new version needs no change here.
    EXPECT_EQ(driver.text(about + "TextVersion"), "Versión " + driver.context().app().version);
    for (const char* line : {"TextDeveloped", "TextLicences"}) {
        const std::string shown = driver.text(about + line);
        // Anything of 40 bytes or fewer fails, which catches an empty label or a short tag; the
        // next check catches a tag of any length by its "about_" prefix.
        EXPECT_GT(shown.size(), 40u) << line;
        EXPECT_EQ(shown.find("about_"), std::string::npos) << line << " untranslated";
    }
    EXPECT_NE(driver.text(about + "TextLicences").find("GPL"), std::string::npos);
    EXPECT_FLOAT_EQ(driver.find("Canvas/Dropdown")->rect().anchoredPosition.y, hidden) << "an item closes the menu";
    EXPECT_TRUE(menu->isOpen());
    ASSERT_TRUE(driver.click("Canvas/DialogAbout/Body/ImageBackground/ButtonOK"));
    EXPECT_FALSE(driver.isActive("Canvas/DialogAbout/Body"));
}

// The back key closes what lies on top before it leaves the main screen.
TEST_F(MainSceneTest, TheBackKeyClosesADialogOrTheMenuBeforeItQuits) {
    // The language dialog appears twice because it can be opened in two ways, and the back key
    // must close it after either.
    const struct {
        const char* what;
        const char* opener;  // clicked to open it
        const char* shown;   // active while it is open
    } cases[] = {
        {"about", "Canvas/Dropdown/VerticalLayout/ButtonAbout", "Canvas/DialogAbout/Body"},
        {"language, from the menu", "Canvas/Dropdown/VerticalLayout/ButtonLanguage", "Canvas/DialogChangeLanguage/Body"},
        {"language, from the flag", "Canvas/TopBar/ButtonFlag", "Canvas/DialogChangeLanguage/Body"},
    };
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    auto* menu = driver.component<ButtonDropdown>("Canvas/Dropdown");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Items whose path contains "Dropdown" lie in the menu, so it has to be slid open before
        // they can be clicked. The flag is in the top bar and needs no such step.
        if (std::string(c.opener).find("Dropdown") != std::string::npos) {
            ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonMenu"));
            driver.advanceSeconds(1);
        }
        ASSERT_TRUE(driver.click(c.opener));
        ASSERT_TRUE(driver.isActive(c.shown));
        driver.pressKey(Key::Back);
        // Checked straight after the key, so the dialog has to close within the press itself. The
        // same press must not also ask to quit.
        EXPECT_FALSE(driver.isActive(c.shown));
        EXPECT_FALSE(driver.context().quitRequested());
        // Gives a menu that was open time to slide away, so the next round starts from the bare
        // main screen.
        driver.advanceSeconds(1);
    }
    ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonMenu"));
    driver.advanceSeconds(1);
    // isShown() is true while the menu is out, where isOpen() reads false, as the sliding test
    // above shows.
    ASSERT_TRUE(menu->isShown());
    driver.pressKey(Key::Back);
    EXPECT_FALSE(menu->isShown());
    EXPECT_FALSE(driver.context().quitRequested());
    // With no dialog or menu left to close, the second press is the one that quits.
    driver.pressKey(Key::Back);
    EXPECT_TRUE(driver.context().quitRequested());
}

// A press outside the open menu only puts the menu away.
TEST_F(MainSceneTest, AClickOutsideTheMenuClosesItAndGoesNoFurther) {
    driver.settings().setString("IDIOMA", "en");
    ASSERT_TRUE(driver.loadScene("MainScene"));
    driver.advanceFrames(2);
    auto* menu = driver.component<ButtonDropdown>("Canvas/Dropdown");
    // Kept to show later that the press on a game's entry did not start that game.
    const std::string scene = driver.world().sceneName();
    ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonMenu"));
    driver.advanceSeconds(1);
    ASSERT_TRUE(menu->isShown());
    // click() returns false because the entry under the shade does not receive the press. The
    // press still happens, though, and is what closes the menu.
    EXPECT_FALSE(driver.click("Canvas/Modes/ButtonCocoLoco")) << "the shade takes the press";
    driver.advanceSeconds(1);
    EXPECT_FALSE(menu->isShown());
    EXPECT_EQ(driver.world().sceneName(), scene);
    ASSERT_TRUE(driver.click("Canvas/TopBar/ButtonMenu"));
    driver.advanceSeconds(1);
    EXPECT_FALSE(driver.click("Canvas/TopBar/ButtonFlag")) << "the top bar is covered too";
    driver.advanceSeconds(1);
    EXPECT_FALSE(menu->isShown());
    // The dialog must be closed at this point, or finding it open at the end would not prove that
    // the last click opened it.
    ASSERT_FALSE(driver.isActive("Canvas/DialogChangeLanguage/Body"));
    // Put away, the menu lets every press through again.
    EXPECT_TRUE(driver.click("Canvas/TopBar/ButtonFlag"));
    EXPECT_TRUE(driver.isActive("Canvas/DialogChangeLanguage/Body"));
}

}  // namespace
}  // namespace letrario
