#include <gtest/gtest.h>

#include <set>

#include "app/GameComponents.h"
#include "engine/HeadlessDriver.h"
#include "engine/KeyboardFocus.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "progress/GamePref.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "settings/PrefKeys.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

class KeyboardFocusTest : public ::testing::Test {
protected:
    KeyboardFocusTest() : driver(kResources, {720, 1280}) {
        registerGameComponents(driver.registry());
        Idioma::setResourcesFolder(kResources);
    }
    KeyboardFocus& focus() { return driver.world().events().keyboard(); }
    // The path of the ringed object below "Canvas/", or "" with no ring.
    std::string ringed() {
        std::string path;
        for (GameObject* o = focus().ringed(); o && o->parent(); o = o->parent()) {
            path = o->name() + (path.empty() ? "" : "/" + path);
        }
        return path;
    }
    void open(const std::string& scene) {
        ASSERT_TRUE(driver.loadScene(scene));
        driver.advanceFrames(3);
    }
    HeadlessDriver driver;
};

// Tab runs through the main screen's controls in reading order and wraps round; Shift+Tab
// goes back; the arrows go to the neighbour on screen.
TEST_F(KeyboardFocusTest, TheMainScreenIsWalkedInReadingOrder) {
    open("MainScene");
    EXPECT_EQ(ringed(), "") << "no ring before a key is used";
    const char* order[] = {"TopBar/ButtonMenu",    "TopBar/GameServices/ButtonSignIn", "TopBar/ButtonFlag",
                           "Modes/ButtonRosco",    "Modes/ButtonRoscoTime",            "Modes/ButtonDuelo",
                           "Modes/ButtonLetra",    "Modes/ButtonEscalera",             "Modes/ButtonCocoLoco",
                           "TopBar/ButtonMenu"};
    for (const char* wanted : order) {
        driver.pressKey(Key::Tab);
        EXPECT_EQ(ringed(), wanted);
    }
    driver.pressKey(Key::Tab, true);
    EXPECT_EQ(ringed(), "Modes/ButtonCocoLoco") << "Shift+Tab wraps back";
    const struct {
        Key key;
        const char* wanted;
    } arrows[] = {{Key::Up, "Modes/ButtonEscalera"}, {Key::Up, "Modes/ButtonLetra"},
                  {Key::Down, "Modes/ButtonEscalera"}, {Key::Right, "Modes/ButtonEscalera"}};
    for (const auto& a : arrows) {
        driver.pressKey(a.key);
        EXPECT_EQ(ringed(), a.wanted);
    }
    // A press of the pointer puts the ring away; the next key brings it back where it was.
    driver.click("Canvas/Logo");
    EXPECT_EQ(ringed(), "");
    driver.pressKey(Key::Down);
    EXPECT_FALSE(ringed().empty());
    // Enter works the control ringed.
    while (ringed() != "Modes/ButtonDuelo") driver.pressKey(Key::Tab);
    driver.pressKey(Key::Enter);
    driver.advanceFrames(3);
    EXPECT_EQ(driver.world().sceneName(), "DueloSelectTema");
}

// In a theme list the focus runs down the entries, the list scrolls to keep it in sight, and
// Space opens the theme.
TEST_F(KeyboardFocusTest, AThemeListFollowsTheFocus) {
    driver.settings().setString("IDIOMA", "es");  // sixteen themes, more than a screenful
    driver.settings().setInt(std::string(PrefKeys::howToPlaySeen) + "rosco", 1);
    open("RoscoSelectTema");
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed(), "TopBar/ButtonBack");
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed(), "TopBar/ButtonHowToPlay");
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed(), "Header/ModeNormal");
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed(), "List/Content/Tema1");
    auto inSight = [&](const std::string& path) {
        GameObject* row = driver.find(path);
        if (!row) return false;
        const RectTransform& v = driver.find("Canvas/List")->rect();
        const RectTransform& b = row->rect();
        return b.toWorld().apply(b.localMax()).y <= v.toWorld().apply(v.localMax()).y + 0.5f &&
               b.toWorld().apply(b.localMin()).y >= v.toWorld().apply(v.localMin()).y - 0.5f;
    };
    ASSERT_TRUE(driver.find("Canvas/List/Content/Tema16"));
    ASSERT_FALSE(inSight("Canvas/List/Content/Tema16")) << "the list is longer than the screen";
    driver.pressKey(Key::End);
    EXPECT_EQ(ringed(), "List/Content/Tema16");
    EXPECT_TRUE(inSight("Canvas/List/Content/Tema16"));
    EXPECT_FALSE(inSight("Canvas/List/Content/Tema1"));
    driver.pressKey(Key::Tab, true);
    EXPECT_EQ(ringed(), "List/Content/Tema15");
    driver.pressKey(Key::Home);
    EXPECT_EQ(ringed(), "List/Content/Tema1") << "Home and End stay in the list";
    EXPECT_TRUE(inSight("Canvas/List/Content/Tema1"));
    driver.pressKey(Key::Up);
    EXPECT_EQ(ringed(), "List/Content/Tema1") << "the arrows do not leave the list";
    driver.pressKey(Key::Space);
    driver.advanceFrames(3);
    EXPECT_EQ(driver.world().sceneName(), "RoscoSelectRosco");
}

// An open dialog holds the focus; Escape closes it and the screen's controls come back.
TEST_F(KeyboardFocusTest, ADialogHoldsTheFocusUntilEscapeClosesIt) {
    open("MainScene");
    while (ringed() != "TopBar/ButtonFlag") driver.pressKey(Key::Tab);
    driver.pressKey(Key::Enter);
    driver.advanceFrames(2);
    ASSERT_TRUE(driver.isActive("Canvas/DialogChangeLanguage/Body"));
    for (GameObject* o : focus().controls()) {
        bool inDialog = false;
        for (GameObject* p = o; p; p = p->parent()) inDialog = inDialog || p->name() == "DialogChangeLanguage";
        EXPECT_TRUE(inDialog) << o->name() << " lies behind the dialog";
    }
    driver.pressKey(Key::Tab);
    const std::string first = ringed();
    EXPECT_NE(first.find("DialogChangeLanguage"), std::string::npos) << first;
    driver.pressKey(Key::Tab, true);
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed(), first) << "Shift+Tab and Tab wrap round inside the dialog";
    driver.pressKey(Key::Back);
    driver.advanceFrames(2);
    EXPECT_FALSE(driver.isActive("Canvas/DialogChangeLanguage/Body"));
    EXPECT_EQ(driver.world().sceneName(), "MainScene");
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed().find("DialogChangeLanguage"), std::string::npos) << ringed();
    EXPECT_FALSE(ringed().empty());
}

// Every control a pointer can work on these screens is also in the keyboard's reach: the mode
// chip of the theme grid, the items of the main menu once it slides open, the board tabs.
TEST_F(KeyboardFocusTest, TheModeChipSwitchesTheThemeGrid) {
    driver.settings().setString("IDIOMA", "es");
    test::skipHowToPlay(driver.settings());
    GamePref::saveTimeRosco(false);
    open("RoscoSelectTema");
    while (ringed() != "Header/ModeNormal") {
        driver.pressKey(Key::Tab);
        ASSERT_NE(ringed(), "List/Content/Tema1") << "Tab passed the mode chip by";
    }
    driver.pressKey(Key::Enter);
    driver.advanceFrames(3);
    EXPECT_TRUE(GamePref::isTimeRosco());
    EXPECT_EQ(driver.world().sceneName(), "RoscoSelectTema");
    EXPECT_EQ(ringed(), "Header/ModeTime") << "the ring stays on the chip of the grid it opened";
    driver.pressKey(Key::Space);
    driver.advanceFrames(3);
    EXPECT_FALSE(GamePref::isTimeRosco());
    EXPECT_EQ(ringed(), "Header/ModeNormal");
    // A click switches too, and leaves no ring behind.
    ASSERT_TRUE(driver.click("Canvas/Header/ModeNormal"));
    driver.advanceFrames(3);
    EXPECT_TRUE(GamePref::isTimeRosco());
    EXPECT_EQ(ringed(), "");
    GamePref::saveTimeRosco(false);
}

TEST_F(KeyboardFocusTest, TheMainMenuOpensOntoItsItemsAndEscapeClosesIt) {
    open("MainScene");
    driver.pressKey(Key::Tab);
    ASSERT_EQ(ringed(), "TopBar/ButtonMenu");
    driver.pressKey(Key::Enter);
    driver.advanceSeconds(1);
    EXPECT_EQ(ringed(), "Dropdown/VerticalLayout/ButtonSettings") << "the menu slid in onto its first item";
    std::set<std::string> reached;
    for (int i = 0; i < 12; ++i) {
        driver.pressKey(Key::Tab);
        reached.insert(ringed());
    }
    for (const char* item : {"ButtonSettings", "ButtonStatistics", "ButtonShare", "ButtonRate", "ButtonSendMail",
                             "ButtonMyAPPs", "ButtonAbout", "ButtonLanguage"})
        EXPECT_TRUE(reached.count(std::string("Dropdown/VerticalLayout/") + item)) << item;
    EXPECT_FALSE(reached.count("Modes/ButtonRosco")) << "the open menu keeps the ring";
    driver.pressKey(Key::Back);
    driver.advanceSeconds(1);
    EXPECT_EQ(driver.world().sceneName(), "MainScene") << "Escape closes the menu, not the game";
    driver.pressKey(Key::Tab);
    EXPECT_EQ(ringed().find("Dropdown"), std::string::npos) << ringed();
}

TEST_F(KeyboardFocusTest, TheBoardTabsAreReachedAndWorked) {
    LocalGameServices local;
    PlayGames::use(&local);
    PlayGames::InicioSesionGooglePlayStatic();
    struct Release {
        ~Release() { PlayGames::use(nullptr); }
    } release;
    open("LeaderboardScene");
    std::set<std::string> reached;
    for (int i = 0; i < 10; ++i) {
        driver.pressKey(Key::Tab);
        reached.insert(ringed());
    }
    for (const char* tab : {"Tabs/TabRosco", "Tabs/TabRoscoTime", "Tabs/TabDuelo", "Tabs/TabLetra", "Tabs/TabCocoLoco"})
        EXPECT_TRUE(reached.count(tab)) << tab;
    const std::string before = driver.text("Canvas/Board/BoardHeader/Name");
    for (int i = 0; i < 12 && ringed() != "Tabs/TabDuelo"; ++i) driver.pressKey(Key::Tab);
    ASSERT_EQ(ringed(), "Tabs/TabDuelo");
    driver.pressKey(Key::Enter);
    driver.advanceFrames(2);
    EXPECT_NE(driver.text("Canvas/Board/BoardHeader/Name"), before) << "Enter shows the tab's board";
}

// While the keyboard is in use the ring is never lost: a screen opened from it, and a dialog
// over it, start with the ring on their first control; a closed dialog gives it back.
TEST_F(KeyboardFocusTest, TheRingFollowsTheKeyboardIntoNewScreensAndOutOfDialogs) {
    driver.settings().setString("IDIOMA", "en");
    open("MainScene");
    while (ringed() != "Modes/ButtonRosco") driver.pressKey(Key::Tab);
    driver.pressKey(Key::Enter);
    driver.advanceFrames(12);
    ASSERT_EQ(driver.world().sceneName(), "RoscoSelectTema");
    ASSERT_TRUE(driver.isActive("Canvas/DialogHowToPlay/Body")) << "a first visit shows how to play";
    EXPECT_NE(ringed().find("DialogHowToPlay/Body"), std::string::npos) << ringed();
    driver.pressKey(Key::Enter);
    driver.advanceFrames(12);
    EXPECT_FALSE(driver.isActive("Canvas/DialogHowToPlay/Body"));
    EXPECT_EQ(ringed(), "TopBar/ButtonBack") << "the screen's first control";
    driver.pressKey(Key::Tab);
    ASSERT_EQ(ringed(), "TopBar/ButtonHowToPlay");
    driver.pressKey(Key::Space);
    driver.advanceFrames(12);
    ASSERT_TRUE(driver.isActive("Canvas/DialogHowToPlay/Body"));
    EXPECT_NE(ringed().find("DialogHowToPlay/Body"), std::string::npos) << ringed();
    driver.pressKey(Key::Back);
    driver.advanceFrames(12);
    EXPECT_EQ(ringed(), "TopBar/ButtonHowToPlay") << "back where the dialog was opened from";
    // A pointer puts the ring away, and a screen opened by it shows none.
    driver.click("Canvas/TopBar/ButtonBack");
    driver.advanceFrames(3);
    EXPECT_EQ(driver.world().sceneName(), "MainScene");
    EXPECT_EQ(ringed(), "");
}

}  // namespace
}  // namespace letrario
