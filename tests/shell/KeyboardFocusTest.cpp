#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/HeadlessDriver.h"
#include "engine/KeyboardFocus.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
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

}  // namespace
}  // namespace letrario
