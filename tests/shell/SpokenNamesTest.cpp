// Played by ear, every control of every screen is said by a name a player understands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/GameComponents.h"
#include "engine/GameObject.h"
#include "engine/EventSystem.h"
#include "engine/HeadlessDriver.h"
#include "engine/KeyboardFocus.h"
#include "engine/Selectable.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "progress/GamePref.h"
#include "settings/PrefKeys.h"
#include "shell/SceneManagerQuira.h"
#include "shell/SelfVoicing.h"
#include "shell/TextToSpeechQuira.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

std::string pathOf(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool hasLetter(const std::string& text) {
    for (char32_t c : utf8::decode(text)) {
        if (utf8::toLower(c) != utf8::toUpper(c)) return true;
    }
    return false;
}

// tag -> the cells of its row, language by language, from the shipped table.
std::map<std::string, std::vector<std::string>> table(std::vector<std::string>& languages) {
    std::ifstream in(kResources / "localisation" / "string.tsv");
    std::map<std::string, std::vector<std::string>> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        if (cells.empty()) continue;
        if (header) {
            languages.assign(cells.begin() + 1, cells.end());
            header = false;
        } else {
            rows[cells[0]] = std::vector<std::string>(cells.begin() + 1, cells.end());
        }
    }
    return rows;
}

// A control with neither a text of its own nor a translated name (an icon-only button) would be
// said by its object's name taken apart ("button share" -> "share"), in English whatever the
// language: each screen is opened and every control on it, shown or not, is checked. The names
// it needs are in all nine languages.
TEST(SpokenNamesTest, EveryControlOfEveryScreenHasASpokenName) {
    HeadlessDriver driver(kResources, {720, 1280});
    registerGameComponents(driver.registry());
    test::skipHowToPlay(driver.settings());
    Idioma::setResourcesFolder(kResources);
    Idioma::saveIdioma("es");
    Idioma::updateTranslations();

    std::set<std::string> names;  // the "control_" rows the screens use
    int screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kResources / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        if (!driver.loadScene(scene)) {
            ADD_FAILURE() << "the screen does not open";
            continue;
        }
        ++screens;
        driver.advanceFrames(3);
        // Every dialog and panel shown, as the player may open them, with their texts set.
        for (Selectable* s : driver.world().findComponents<Selectable>(true)) {
            for (GameObject* o = &s->gameObject(); o; o = o->parent()) o->setActive(true);
        }
        driver.advanceFrames(2);
        for (Selectable* s : driver.world().findComponents<Selectable>(true)) {
            const GameObject& o = s->gameObject();
            const std::string plain = SelfVoicing::fallbackName(o.name());
            const std::string label = SelfVoicing::labelOf(o);
            EXPECT_NE(label, plain) << pathOf(o) << " is said only as \"" << plain << "\"";
            // A price or a sign alone ("10", "?") names nothing.
            EXPECT_TRUE(hasLetter(label)) << pathOf(o) << " is said only as \"" << label << "\"";
            const std::string tag = SelfVoicing::nameTag(o.name());
            if (Idioma::getText(tag) != tag) names.insert(tag);
        }
    }
    EXPECT_GT(screens, 0);
    EXPECT_FALSE(names.empty());

    std::vector<std::string> languages;
    const auto rows = table(languages);
    for (const std::string& tag : names) {
        const auto row = rows.find(tag);
        ASSERT_NE(row, rows.end()) << tag;
        for (size_t i = 0; i < languages.size(); ++i) {
            const bool given = i < row->second.size() && row->second[i].find_first_not_of(" \t") != std::string::npos;
            EXPECT_TRUE(given) << tag << " has no " << languages[i] << " text";
        }
    }
}

// The first move of the ring on a screen says where the player is: the screen's title, then
// the control; the next moves say the control alone.
TEST(SpokenNamesTest, TheFirstMoveOnAScreenSaysItsTitle) {
    HeadlessDriver driver(kResources, {720, 1280});
    registerGameComponents(driver.registry());
    test::skipHowToPlay(driver.settings());
    Idioma::setResourcesFolder(kResources);
    Idioma::saveIdioma("de");
    Idioma::updateTranslations();
    driver.settings().setInt(PrefKeys::playByEar, 1);
    SelfVoicing::attach(driver.world());
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    for (const char* scene : {"SettingsScene", "StatisticsScene"}) {
        SCOPED_TRACE(scene);
        // Each screen is come to by the pointer: one opened from the keyboard rings (and says) its
        // first control at once.
        if (driver.find("Canvas")) driver.click("Canvas");
        said.clear();
        ASSERT_TRUE(driver.loadScene(scene));
        driver.advanceFrames(2);
        const std::string title = driver.text("Canvas/TopBar/Title");
        ASSERT_FALSE(title.empty());
        driver.pressKey(Key::Tab);
        GameObject* first = driver.world().events().keyboard().ringed();
        ASSERT_NE(first, nullptr);
        driver.pressKey(Key::Tab);
        GameObject* second = driver.world().events().keyboard().ringed();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(said, (std::vector<std::string>{SelfVoicing::sentence({title, SelfVoicing::labelOf(*first)}),
                                                  SelfVoicing::labelOf(*second)}));
    }
    SelfVoicing::recorder = nullptr;
}

// A switch is said with its state: the Rosco mode chip as selected with what Enter gives, and
// again once Enter has switched it; the speaker button of a game with on or off, and its new
// state when worked (not the clue again over it).
TEST(SpokenNamesTest, SwitchesAreSaidWithTheirState) {
    HeadlessDriver driver(kResources, {720, 1280});
    registerGameComponents(driver.registry());
    test::skipHowToPlay(driver.settings());
    Idioma::setResourcesFolder(kResources);
    Idioma::saveIdioma("es");
    Idioma::updateTranslations();
    driver.settings().setInt(PrefKeys::playByEar, 1);
    SelfVoicing::attach(driver.world());
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    auto ringed = [&] {
        GameObject* o = driver.world().events().keyboard().ringed();
        return o ? o->name() : std::string();
    };
    // Shift+Tab: on a game screen Tab stays with the answer field.
    auto tabTo = [&](const std::string& name) {
        for (int i = 0; i < 30 && ringed() != name; ++i) driver.pressKey(Key::Tab, true);
        return ringed() == name;
    };

    GamePref::saveTimeRosco(false);
    ASSERT_TRUE(driver.loadScene("RoscoSelectTema"));
    driver.advanceFrames(2);
    ASSERT_TRUE(tabTo("ModeNormal"));
    EXPECT_EQ(said.back(), "Rosco, seleccionado. Intro cambia a Contrarreloj");
    driver.pressKey(Key::Enter);
    driver.advanceFrames(3);
    ASSERT_EQ(ringed(), "ModeTime");
    EXPECT_EQ(said.back(), "Contrarreloj, seleccionado. Intro cambia a Rosco");
    GamePref::saveTimeRosco(false);

    TextToSpeechQuira::saveSound(true);
    ASSERT_TRUE(driver.loadScene("DueloGameScene"));
    driver.advanceSeconds(1);
    ASSERT_TRUE(tabTo("ButtonSound"));
    EXPECT_EQ(said.back(), "Leer las pistas en voz alta, Sí");
    const size_t before = said.size();
    driver.pressKey(Key::Enter);
    driver.advanceFrames(2);
    EXPECT_FALSE(TextToSpeechQuira::isSound());
    ASSERT_EQ(said.size(), before + 1);
    EXPECT_EQ(said.back(), "Leer las pistas en voz alta, No");
    TextToSpeechQuira::saveSound(true);
    SelfVoicing::recorder = nullptr;
}

// A number alone in a list entry says what it counts ("AC, best: 0" rather than "AC, 0"), and a
// button whose translated name is also its text says it once.
TEST(SpokenNamesTest, NumbersSayWhatTheyCountAndNoWordTwice) {
    HeadlessDriver driver(kResources, {720, 1280});
    registerGameComponents(driver.registry());
    test::skipHowToPlay(driver.settings());
    Idioma::setResourcesFolder(kResources);
    Idioma::saveIdioma("en");
    Idioma::updateTranslations();
    const struct {
        const char* scene;
        const char* control;
        const char* said;
    } cases[] = {
        {"LetraSelectTema", "Canvas/List/Content", "AC, best: 0"},  // its first entry
        {"LetraGameScene", "Canvas/Buttons/ButtonAnswer", "Answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(driver.loadScene(c.scene));
        driver.advanceFrames(2);
        GameObject* control = driver.find(c.control);
        ASSERT_NE(control, nullptr);
        if (control->name() == "Content") {
            ASSERT_FALSE(control->children().empty());
            control = control->children().front().get();
        }
        EXPECT_EQ(SelfVoicing::labelOf(*control), c.said);
    }
}

// Played by ear, the game's first main screen says its name and keys (not again on coming back);
// without play by ear it says nothing.
TEST(SpokenNamesTest, TheMainScreenWelcomesOncePlayedByEar) {
    HeadlessDriver driver(kResources, {720, 1280});
    registerGameComponents(driver.registry());
    test::skipHowToPlay(driver.settings());
    Idioma::setResourcesFolder(kResources);
    Idioma::saveIdioma("en");
    Idioma::updateTranslations();
    std::vector<std::string> said;
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    for (bool byEar : {false, true}) {
        SCOPED_TRACE(byEar ? "by ear" : "by sight");
        said.clear();
        SceneManagerQuira::welcomed = false;
        driver.settings().setInt(PrefKeys::playByEar, byEar ? 1 : 0);
        ASSERT_TRUE(driver.loadScene("MainScene"));
        driver.advanceFrames(2);
        ASSERT_TRUE(driver.loadScene("SettingsScene"));
        driver.advanceFrames(2);
        ASSERT_TRUE(driver.loadScene("MainScene"));
        driver.advanceFrames(2);
        EXPECT_EQ(said, byEar ? std::vector<std::string>{Idioma::getText("voice_welcome")} : std::vector<std::string>{});
    }
    SelfVoicing::recorder = nullptr;
}

}  // namespace
}  // namespace letrario
