// The how-to-play pages: shown once by themselves, again from the "?" of each selection screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "../duelo/DueloTestSupport.h"
#include "engine/Input.h"
#include "localisation/Idioma.h"
#include "modes/common/HowToPlay.h"
#include "progress/GamePref.h"
#include "settings/GameSettings.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

// Pairs of scene name and mode. The mode is the tail of the text tag, so DueloSelectTema should
// show the text tagged howto_duelo.
const char* const kScreens[][2] = {{"RoscoSelectTema", "rosco"},       {"DueloSelectTema", "duelo"},
                                   {"LetraSelectTema", "letra"},       {"EscaleraSelectLevel", "escalera"},
                                   {"CocoLocoSelectTema", "cocoloco"}};

// Each test gets a new g and drives the real selection scenes through it; page() finds the dialog
// in whatever scene is loaded at that moment.
class HowToPlayTest : public ::testing::Test {
protected:
    // A first start: no page seen yet.
    HowToPlayTest() {
        // The driver g already exists here, because members are built before the constructor body
        // runs. Without this loop a page marked as seen would not open by itself.
        for (const char* p : test::kHowToPlayPages) g.driver.settings().deleteKey(std::string("how_to_play_seen_") + p);
    }
    HowToPlay* page() { return g.driver.world().findComponent<HowToPlay>(); }
    // An ASSERT macro needs a void function, so the dialog is reached through page() rather than
    // returned from here.
    void open(const char* scene) {
        ASSERT_TRUE(g.driver.loadScene(scene));
        g.driver.advanceFrames(2);
        ASSERT_NE(page(), nullptr) << scene;
    }
    test::DueloGame g;
};

TEST_F(HowToPlayTest, ThePageOpensByItselfOnlyTheFirstTimeAndAgainFromTheQuestionMark) {
    g.setLanguage("en");
    // The pages are remembered mode by mode, so each screen gets its own first visit although the
    // settings are shared by the whole loop.
    for (const auto& [scene, mode] : kScreens) {
        SCOPED_TRACE(scene);
        open(scene);
        EXPECT_TRUE(page()->isShown()) << "first visit";
        EXPECT_EQ(g.driver.text("Canvas/DialogHowToPlay/Body/ImageBackground/Page"), Idioma::getText(std::string("howto_") + mode));
        EXPECT_TRUE(g.driver.click("Canvas/DialogHowToPlay/Body/ImageBackground/ButtonOK"));
        EXPECT_FALSE(page()->isShown());

        // The same scene is loaded a second time with the settings kept. This is the visit on
        // which the page has to stay closed until asked for.
        open(scene);
        EXPECT_FALSE(page()->isShown()) << "second visit";
        EXPECT_TRUE(g.driver.click("Canvas/TopBar/ButtonHowToPlay"));
        EXPECT_TRUE(page()->isShown());
        // Escape closes the page first and leaves the player on the screen.
        g.driver.pressKey(Key::Back);
        g.driver.advanceFrames(1);
        EXPECT_FALSE(page()->isShown());
        EXPECT_EQ(g.driver.world().sceneName(), scene);
    }
}

// Played by ear, a player who cannot see the page hears it: its title, the mode and the rules,
// first by itself and again from the "?".
TEST_F(HowToPlayTest, PlayedByEarThePageIsReadOut) {
    g.setLanguage("fr");
    // Both the setting and the recorder must be in place before open(), since the page is spoken
    // while the scene starts.
    g.driver.settings().setInt(PrefKeys::playByEar, 1);
    std::vector<std::string> said;
    // The recorder outlives this test but holds a reference to the local said, so it is set back
    // to nullptr at the end.
    SelfVoicing::recorder = [&](const std::string& text) { said.push_back(text); };
    open("DueloSelectTema");
    const std::string page = SelfVoicing::sentence(
        {Idioma::getText("how_to_play"), Idioma::getText("mode_duelo"),
         TextUtil::replaceAll(Idioma::getText("howto_duelo"), "\n", " ")});
    // The whole list is compared, so a second utterance or a repeated reading on opening would
    // fail as well.
    EXPECT_EQ(said, std::vector<std::string>{page});
    g.driver.pressKey(Key::Back);
    g.driver.advanceFrames(1);
    EXPECT_TRUE(g.driver.click("Canvas/TopBar/ButtonHowToPlay"));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), page);
    EXPECT_EQ(said.back().find('\n'), std::string::npos);
    SelfVoicing::recorder = nullptr;
}

TEST_F(HowToPlayTest, TheRoscoScreenShowsTheTimedPageWhileItListsTimedWheels) {
    g.setLanguage("en");
    // Saved before the scene loads, because the screen picks its page from this choice.
    GamePref::saveTimeRosco(true);
    open("RoscoSelectTema");
    EXPECT_EQ(page()->pageMode(), "rosco_time");
    EXPECT_TRUE(page()->isShown()) << "the timed Rosco is a mode of its own, with its own first visit";
    // Showing rosco_time must leave the plain rosco page unseen, or a player would miss it on
    // first turning to the untimed wheels.
    EXPECT_FALSE(GameSettings::howToPlaySeen("rosco"));
    EXPECT_EQ(g.driver.text("Canvas/DialogHowToPlay/Body/ImageBackground/Mode"), Idioma::getText("mode_rosco_time"));
}

// Every page, its title and its mode name are written in every language (none falls back to its tag).
TEST(HowToPlayTexts, EveryPageIsTranslated) {
    // Reads the table itself: a lookup through Idioma would answer a gap with the tag and hide it.
    std::ifstream in(std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources/localisation/string.tsv");
    std::string header;
    std::getline(in, header);
    std::map<std::string, std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        // getline yields no cell after a final tab: "a\tb\t" gives two cells, not three. A row
        // whose last translation is empty therefore comes out short and is caught by the size
        // check below.
        for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
        if (!cells.empty()) rows[cells[0]] = cells;
    }
    // The first column holds the tag, so the tabs in the header count the languages: three tabs
    // mean one tag and three languages.
    const size_t languages = std::count(header.begin(), header.end(), '\t');
    std::vector<std::string> tags{"how_to_play"};
    for (const char* mode : {"rosco", "rosco_time", "duelo", "letra", "escalera", "cocoloco"}) {
        tags.push_back(std::string("howto_") + mode);
        tags.push_back(std::string("mode_") + mode);
    }
    for (const std::string& tag : tags) {
        // Checked with count() first, because rows[tag] would quietly add an empty row for an
        // absent tag.
        ASSERT_TRUE(rows.count(tag)) << tag;
        // Must stop the test on a short row, since the loop below indexes up to the number of
        // languages.
        ASSERT_EQ(rows[tag].size(), languages + 1) << tag;
        for (size_t i = 1; i <= languages; ++i) EXPECT_FALSE(rows[tag][i].empty()) << tag << " " << i;
    }
}

}  // namespace
}  // namespace letrario
