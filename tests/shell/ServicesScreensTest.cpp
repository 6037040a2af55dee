/*
 * Checks the boards and medals catalogue, then the leaderboard and medals screens, against local
 * services that keep their results in the preferences. The catalogue tests call static functions
 * directly. The screen tests share a fixture that runs the real scenes in a headless driver: they
 * report scores or unlock medals through PlayGames under a clock they set, load the scene, let
 * frames run, and read texts, sprites and active flags by object path. The asked board, the scores
 * and the scene to return to pass from one step to the next through the driver's settings, so the
 * tests write these before they load a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <set>

#include "GpsIds.h"
#include "app/GameComponents.h"
#include "coins/DailyBonusDate.h"
#include "content/VariablesTemes.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "localisation/Idioma.h"
#include "shell/BackButton.h"
#include "shell/CanvasLeaderboard.h"
#include "shell/LocalGameServices.h"
#include "shell/PlayGames.h"
#include "shell/ServicesCatalogue.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

std::int64_t ticks(int y, int m, int d) { return DailyBonusDate::ticksOfDate(y, m, d); }

TEST(ServicesCatalogueTest, EveryUsedIdentifierIsListedOnceAndMatchesWhatTheResultsUnlock) {
    std::set<std::string> ids;
    // insert gives false in second for an id already in the set. Boards and medals share one set,
    // so an id used by both a board and a medal fails as well.
    for (const auto& b : ServicesCatalogue::boards()) EXPECT_TRUE(ids.insert(b.id).second) << b.id;
    for (const auto& m : ServicesCatalogue::medals()) EXPECT_TRUE(ids.insert(m.id).second) << m.id;
    // Comparing whole sets catches a missing id as well as an extra one: 5 boards and 12 medals,
    // 17 entries in all.
    EXPECT_EQ(ids, (std::set<std::string>{
                       GPSID::leaderboard_rosco_kids, GPSID::leaderboard_duelo_kids, GPSID::leaderboard_coco_loco_kids,
                       GPSID::leaderboard_letra_a_letra_kids, ServicesCatalogue::kRoscoTimeBoard,
                       GPSID::achievement_rosco__bronce,
                       GPSID::achievement_rosco__plata, GPSID::achievement_rosco__oro,
                       GPSID::achievement_coco_loco__bronce, GPSID::achievement_coco_loco__plata,
                       GPSID::achievement_coco_loco__oro, GPSID::achievement_duelo__bronce,
                       GPSID::achievement_duelo__plata, GPSID::achievement_duelo__oro,
                       GPSID::achievement_letra_a_letra__bronce, GPSID::achievement_letra_a_letra__plata,
                       GPSID::achievement_letra_a_letra__oro}));

    // What a results screen unlocks is the medal the screen lists under that mode and metal.
    using Unlock = void (*)(bool, bool, bool);
    const struct {
        const char* modeTag;
        Unlock unlock;
    } modes[] = {{"mode_rosco", PlayGames::unlockArchievementRoscoMedals},
                 {"mode_duelo", PlayGames::unlockArchievementDueloMedals},
                 {"mode_letra", PlayGames::unlockArchievementLetraMedals},
                 {"mode_cocoloco", PlayGames::unlockArchievementCocolocoMedals}};
    // In the order of the three flags of an unlock call, so that i picks both the flag that is
    // true and the metal expected.
    const ServicesCatalogue::Metal metals[] = {ServicesCatalogue::Metal::Bronze, ServicesCatalogue::Metal::Silver,
                                               ServicesCatalogue::Metal::Gold};
    for (const auto& mode : modes) {
        for (int i = 0; i < 3; ++i) {
            // Each of the 12 combinations starts with its own preferences and services. unlockedOn
            // is static and does not depend on local, so a medal left from an earlier round would
            // otherwise still count.
            test::ScopedPrefs prefs;
            LocalGameServices local;
            PlayGames::use(&local);
            mode.unlock(i == 0, i == 1, i == 2);
            // PlayGames holds the address of local, so it has to let go before local leaves its
            // scope.
            PlayGames::use(nullptr);
            for (const auto& m : ServicesCatalogue::medals()) {
                // Checked both ways: the matching medal must have an unlock time above 0 and the
                // others must not, so an unlock that also reaches another mode or metal fails.
                const bool expected = m.modeTag == mode.modeTag && m.metal == metals[i];
                EXPECT_EQ(LocalGameServices::unlockedOn(m.id) > 0, expected) << mode.modeTag << " " << i << " " << m.id;
            }
        }
    }
}

TEST(ServicesCatalogueTest, DatesReadAsTheLanguageWritesThem) {
    // Chosen around the leap year rule: 1900 had no 29 February (divisible by 100 but not by 400),
    // 2000 had one, and 2024 is an ordinary leap year taken on both sides of the month's end. Year
    // 1 and year 9999 are the far ends.
    const struct {
        int y, m, d;
    } dates[] = {{1, 1, 1}, {1900, 3, 1}, {2000, 2, 29}, {2024, 2, 29}, {2024, 3, 1}, {2026, 12, 31}, {9999, 12, 31}};
    for (const auto& c : dates) {
        auto back = DailyBonusDate::dateOfTicks(ticks(c.y, c.m, c.d));
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.m);
        EXPECT_EQ(back.day, c.d);
        // Any moment of the day is that day.
        EXPECT_EQ(DailyBonusDate::dateOfTicks(ticks(c.y, c.m, c.d) + DailyBonusDate::kTicksPerDay - 1).day, c.d);
    }
    // 5 March has a day and a month that differ and are both below 10, so the expected texts show
    // the order as well as the zero padding: swapped, the Spanish one would read 03/05/2026.
    const struct {
        const char* lang;
        const char* text;
    } formats[] = {{"es", "05/03/2026"}, {"de", "05.03.2026"}, {"hu", "2026.03.05."}, {"en", "05/03/2026"}};
    test::ScopedPrefs prefs;
    Idioma::setResourcesFolder(kResources);
    for (const auto& f : formats) {
        // dateText takes no language, so the wanted one has to be saved and its texts loaded
        // before the call.
        Idioma::saveIdioma(f.lang);
        Idioma::updateTranslations();
        EXPECT_EQ(ServicesCatalogue::dateText(ticks(2026, 3, 5)), f.text) << f.lang;
    }
}

// A results screen that opened the boards is shown again (unpaid) when the player comes back.
TEST(ServicesCatalogueTest, BackReturnsToTheScreenThatOpenedTheBoards) {
    // Results screens and DueloSelectTema come back unchanged. An empty origin gives MainScene,
    // and so does LeaderboardScene, since going back to the screen one is leaving would lead
    // nowhere.
    const struct {
        const char* origin;
        const char* back;
    } cases[] = {
        {"", "MainScene"},
        {"MainScene", "MainScene"},
        {"RoscoFinishScene", "RoscoFinishScene"},
        {"DueloFinishScene", "DueloFinishScene"},
        {"LetraFinishScene", "LetraFinishScene"},
        {"CocoLocoFinish", "CocoLocoFinish"},
        {"EscaleraFinishScene", "EscaleraFinishScene"},
        {"LeaderboardScene", "MainScene"},
        {"DueloSelectTema", "DueloSelectTema"},
    };
    for (const auto& c : cases) EXPECT_EQ(ServicesCatalogue::backScene(c.origin), c.back) << c.origin;
}

// The boards and medals screens as the game loads them, in English, over local services.
class ServicesScreensTest : public ::testing::Test {
protected:
    // The order matters: components are registered and the language is set before a test loads a
    // scene, and local is put in use before the sign-in, which then makes its profile there.
    ServicesScreensTest() : driver(kResources) {
        registerGameComponents(driver.registry());
        Idioma::setResourcesFolder(kResources);
        driver.settings().setString("IDIOMA", "en");
        Idioma::updateTranslations();
        // Reads the member now at each call, so a test moves the time just by assigning it.
        local.clock = [this] { return now; };
        local.openScene = [this](const std::string& scene) { opened.push_back(scene); };
        PlayGames::use(&local);
        PlayGames::InicioSesionGooglePlayStatic();
    }
    // Runs before the members are destroyed, so PlayGames never keeps the address of a dead local
    // between tests.
    ~ServicesScreensTest() override { PlayGames::use(nullptr); }

    // Reports a score on a day of March 2026.
    void play(int mode, int points, int day) {
        // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 mean March 2026. Noon stays
        // clear of midnight, and tm_isdst at -1 leaves it to mktime whether summer time applies.
        // now has to be set before the score is reported, as that is the moment the result is
        // dated.
        std::tm tm{};
        tm.tm_year = 126;
        tm.tm_mon = 2;
        tm.tm_mday = day;
        tm.tm_hour = 12;
        tm.tm_isdst = -1;
        now = std::mktime(&tm);
        PlayGames::reportScore(points, mode);
    }
    // The text of the named child in each row, from top to bottom. Inactive rows are left out, so
    // only what the player sees counts, and a board without games gives an empty list. Each active
    // row must have a child of that name with a Text.
    std::vector<std::string> rowTexts(const char* child) {
        std::vector<std::string> out;
        GameObject* content = driver.find("Canvas/Board/List/Content");
        for (const auto& row : content->children()) {
            if (row->activeSelf()) out.push_back(row->find(child)->getComponent<Text>()->text());
        }
        return out;
    }

    HeadlessDriver driver;
    LocalGameServices local;
    // The time local's clock gives, in local services' eyes the present. It stays 0 until play
    // sets it.
    std::time_t now = 0;
    // Scenes local asked to open, in order. They are only recorded, so a test calls loadScene
    // itself.
    std::vector<std::string> opened;
};

TEST_F(ServicesScreensTest, LeaderboardOpensOnTheAskedBoardWithTheLatestGamesFirst) {
    // Mode 2 is the Duelo and mode 1 the Rosco. The best game is neither the first nor the last,
    // which tells the two possible orders apart: by date the points read 6, 9, 4, by value they
    // would read 9, 6, 4.
    play(2, 4, 1);
    play(2, 9, 3);
    play(2, 6, 7);
    play(1, 30, 2);
    PlayGames::showLeaderBoard(GPSID::leaderboard_duelo_kids);
    ASSERT_EQ(opened, std::vector<std::string>{"LeaderboardScene"});
    ASSERT_TRUE(driver.loadScene("LeaderboardScene"));
    driver.advanceFrames(2);

    EXPECT_EQ(driver.text("Canvas/TopBar/Title"), "Rankings");
    EXPECT_EQ(driver.text("Canvas/Board/BoardHeader/Name"), "Duel");
    EXPECT_EQ(driver.text("Canvas/Board/BestBox/Value"), "9");
    EXPECT_EQ(rowTexts("Points"), (std::vector<std::string>{"6", "9", "4"}));
    EXPECT_EQ(rowTexts("Date"), (std::vector<std::string>{"07/03/2026", "03/03/2026", "01/03/2026"}));
    EXPECT_FALSE(driver.isActive("Canvas/Board/Empty"));
    GameObject* content = driver.find("Canvas/Board/List/Content");
    // Row 1 is the second from the top, the 9 points of 3 March.
    EXPECT_TRUE(content->child(1)->find("Best")->activeSelf()) << "the best game is marked";
    EXPECT_FALSE(content->child(0)->find("Best")->activeSelf());

    // Another tab shows that board; a board without games says so.
    ASSERT_TRUE(driver.click("Canvas/Tabs/TabRosco"));
    driver.advanceFrames(1);
    EXPECT_EQ(driver.text("Canvas/Board/BoardHeader/Name"), "Rosco");
    // The list goes from three rows to one, so the rows of the Duelo have to be gone or inactive
    // by now.
    EXPECT_EQ(rowTexts("Points"), std::vector<std::string>{"30"});
    ASSERT_TRUE(driver.click("Canvas/Tabs/TabCocoLoco"));
    driver.advanceFrames(1);
    // A board never played shows a dash, which cannot be mistaken for a best score of 0.
    EXPECT_EQ(driver.text("Canvas/Board/BestBox/Value"), "-");
    EXPECT_TRUE(rowTexts("Points").empty());
    EXPECT_TRUE(driver.isActive("Canvas/Board/Empty"));
    EXPECT_EQ(driver.text("Canvas/Board/Empty"), "No scores yet: play a game!");
}

TEST_F(ServicesScreensTest, LeaderboardWithoutABoardAskedOpensOnOneThatHasGames) {
    // With no board asked for, or one that does not exist, the screen turns to a board that has
    // games: mode 3 leads to Crazy Hangman, mode 4 to Letter pairs. With no games at all it falls
    // back on the first board, the Rosco.
    const struct {
        const char* name;
        std::string asked;
        int playedMode;  // 0: nothing played
        const char* shown;
    } cases[] = {
        {"all boards, CocoLoco played", "", 3, "Crazy Hangman"},
        {"all boards, nothing played", "", 0, "Rosco"},
        {"an unknown board", "letrario.board.nothing", 4, "Letter pairs"},
    };
    for (const auto& c : cases) {
        // The cases share one driver and its settings, so scores and the asked board are wiped
        // first. Otherwise the CocoLoco game of the first case would still be there when the
        // second expects nothing played.
        for (const auto& b : ServicesCatalogue::boards()) {
            driver.settings().deleteKey(LocalGameServices::kHistoryPrefix + b.id);
            driver.settings().deleteKey(LocalGameServices::kBestPrefix + b.id);
        }
        driver.settings().deleteKey(LocalGameServices::kShowBoardKey);
        if (c.playedMode) play(c.playedMode, 5, 4);
        // The static call asks for the boards without naming one. The unknown id is written
        // straight to the key the screen reads.
        if (c.asked.empty()) PlayGames::showLeaderBoardStatic();
        else driver.settings().setString(LocalGameServices::kShowBoardKey, c.asked);
        ASSERT_TRUE(driver.loadScene("LeaderboardScene"));
        driver.advanceFrames(2);
        EXPECT_EQ(driver.text("Canvas/Board/BoardHeader/Name"), c.shown) << c.name;
    }
}

TEST_F(ServicesScreensTest, ThePlayerNameCanBeChangedButNotEmptied) {
    ASSERT_TRUE(driver.loadScene("LeaderboardScene"));
    driver.advanceFrames(2);
    const std::string first = LocalGameServices::playerName();
    ASSERT_FALSE(first.empty()) << "signing in made a local profile";
    EXPECT_EQ(driver.text("Canvas/PlayerCard/NameField"), first);

    auto* field = driver.component<InputField>("Canvas/PlayerCard/NameField");
    // The click gives the field the focus that typing and Enter act on. The old name is then
    // cleared, so that the typed one does not join it.
    ASSERT_TRUE(driver.click("Canvas/PlayerCard/NameField"));
    field->setText("");
    // The spaces around the name are trimmed when it is saved, while the accented letter must come
    // through whole.
    driver.type("  Núria ");
    driver.pressKey(Key::Enter);
    EXPECT_EQ(LocalGameServices::playerName(), "Núria");
    // Only spaces leave nothing after trimming, so the saved name stays and the field goes back to
    // showing it.
    field->setText("   ");
    driver.pressKey(Key::Enter);
    EXPECT_EQ(LocalGameServices::playerName(), "Núria");
    EXPECT_EQ(field->text(), "Núria");
}

TEST_F(ServicesScreensTest, MedalsShowTheirDateOrGreyedWhatUnlocksThem) {
    play(1, 10, 5);  // sets the clock to 5 March 2026
    // One medal in each of two modes, hence 2 of 12 below. Both take their date from the clock
    // that play left on 5 March.
    PlayGames::unlockArchievementRoscoMedals(true, false, false);
    PlayGames::unlockArchievementDueloMedals(false, true, false);
    PlayGames::showArchivementsStatic();
    ASSERT_TRUE(driver.loadScene("AchievementsScene"));
    driver.advanceFrames(2);
    EXPECT_EQ(driver.text("Canvas/Header/Count"), "2 / 12");

    GameObject* content = driver.find("Canvas/List/Content");
    ASSERT_EQ(content->childCount(), 4u);
    const char* sections[] = {"Rosco", "Duel", "Letter pairs", "Crazy Hangman"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(content->child(i)->find("Header/Name")->getComponent<Text>()->text(), sections[i]);
    // Child 0 of a section is its header, so medals start at child 1: row(1, 2) is the third medal
    // of the Duelo.
    auto row = [&](size_t section, size_t medal) { return content->child(section)->child(1 + medal); };
    auto text = [](GameObject* r, const char* child) { return r->find(child)->getComponent<Text>()->text(); };
    auto picture = [](GameObject* r) { return r->find("Picture")->getComponent<Image>()->sprite(); };

    EXPECT_EQ(text(row(0, 0), "Name"), "Bronze");
    EXPECT_EQ(text(row(0, 0), "Status"), "Won on 05/03/2026");
    EXPECT_EQ(picture(row(0, 0)), "medal_bronze");
    // The share works out at 29 * 20 / 75 = 7.73, which becomes 8 as a whole number of stars.
    EXPECT_EQ(text(row(0, 1), "Name"), "Silver · Locked");
    // 29 of the 75 Spanish stars: in English, which offers 20, the same share is 8.
    EXPECT_EQ(text(row(0, 1), "Status"), "Collect 8 stars in the Rosco");
    EXPECT_EQ(picture(row(0, 1)), "medal_locked");
    EXPECT_EQ(text(row(1, 1), "Status"), "Won on 05/03/2026");
    EXPECT_EQ(picture(row(1, 2)), "medal_locked");
    // The other modes name the level where the points count.
    EXPECT_EQ(text(row(1, 0), "Status"), "Score 3 points with the letter " + VariablesTemes::getLletraDueloString(3));
    // The level names come from VariablesTemes but the indexes are fixed here, so the test follows
    // a renamed level and fails if a medal moves to another one.
    EXPECT_EQ(text(row(2, 2), "Status"), "Score 3 points with the letters " + VariablesTemes::getLletrasLetra(13));
    EXPECT_EQ(text(row(3, 0), "Status"), "Score 3 points in " + Idioma::getText(VariablesTemes::nameTemes[3]));

    // The list is longer than the screen: dragging it up brings the last modes into view.
    auto* scroll = driver.component<ScrollView>("Canvas/List");
    // 1 is the top of the list, so scrolling down has to lower the value.
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    driver.drag("Canvas/List/Content/AchievementSection/AchievementRow", "Canvas/Header");
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

// A locked medal's texts stay readable (4.5:1) on the dimmed row over its section.
TEST_F(ServicesScreensTest, LockedMedalTextsAreReadable) {
    PlayGames::showArchivementsStatic();
    ASSERT_TRUE(driver.loadScene("AchievementsScene"));
    driver.advanceFrames(2);
    // No medal has been unlocked in this test, so the first row of the first section is a locked
    // one.
    GameObject* section = driver.find("Canvas/List/Content")->child(0);
    GameObject* row = section->child(1);
    const float alpha = row->getComponent<CanvasGroup>()->alpha;
    ASSERT_LT(alpha, 1.0f) << "a locked row is dimmed";
    // Blends one colour over another that is opaque: white over black at 0.5 gives 0.5 in each
    // channel.
    auto over = [](const Color& top, const Color& under, float a) {
        return Color{top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
    };
    // Relative luminance as WCAG defines it: each channel is made linear before it is weighted.
    // The weights add up to 1, so white gives 1 and black 0.
    auto luminance = [](const Color& c) {
        auto lin = [](float x) { return x <= 0.03928f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    // The group's alpha dims the row and its texts alike, so the row is first blended over the
    // section and the text then over that result.
    const Color back = over(row->getComponent<Image>()->color(), section->getComponent<Image>()->color(), alpha);
    for (const char* part : {"Name", "Status"}) {
        const Color ink = over(row->find(part)->getComponent<Text>()->color(), back, alpha);
        const float a = luminance(ink), b = luminance(back);
        // Taking the larger and the smaller value makes the ratio work for light text on dark and
        // the reverse. White on black would give 1.05 / 0.05 = 21.
        EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 4.5f) << part;
    }
}

TEST_F(ServicesScreensTest, BackLeadsToTheResultsThatOpenedTheBoardsAndTheyKnowIt) {
    // Stands for a visit from the Duelo results. It is written before the load because the screen
    // takes its back target from it.
    driver.settings().setString(LocalGameServices::kReturnSceneKey, "DueloFinishScene");
    ASSERT_TRUE(driver.loadScene("LeaderboardScene"));
    driver.advanceFrames(1);
    EXPECT_EQ(driver.component<BackButton>("Canvas")->scene, "DueloFinishScene");
    // Going on to the medals keeps the screen the player came from.
    PlayGames::showArchivementsStatic();
    EXPECT_EQ(driver.settings().getString(LocalGameServices::kReturnSceneKey), "DueloFinishScene");
    ASSERT_TRUE(driver.loadScene("AchievementsScene"));
    driver.advanceFrames(1);
    EXPECT_EQ(driver.component<BackButton>("Canvas")->scene, "DueloFinishScene");
    // That results screen is told once that it is shown again, so that it does not pay twice.
    EXPECT_FALSE(LocalGameServices::takeRevisit("RoscoFinishScene"));
    // The question for the Rosco above must leave the mark in place, and this one uses it up, so
    // the order of the three checks matters.
    EXPECT_TRUE(LocalGameServices::takeRevisit("DueloFinishScene"));
    EXPECT_FALSE(LocalGameServices::takeRevisit("DueloFinishScene"));
}

// The Rosco counts stars, not points; the timed Rosco has its own board.
TEST_F(ServicesScreensTest, EachBoardSaysWhatItsNumberCounts) {
    // Mode 5 is the timed Rosco. Its 7 is looked for at the end, on its own board.
    PlayGames::reportScore(7, 5);
    ASSERT_TRUE(driver.loadScene("LeaderboardScene"));
    driver.advanceFrames(1);
    auto* screen = driver.component<CanvasLeaderboard>("Canvas");
    const auto& boards = ServicesCatalogue::boards();
    const char* tabs[] = {"TabRosco", "TabDuelo", "TabLetra", "TabCocoLoco", "TabRoscoTime"};  // in board order
    // Also guards the loop: a board added without a tab here stops the test before tabs is read
    // past its end.
    ASSERT_EQ(boards.size(), std::size(tabs));
    for (size_t i = 0; i < boards.size(); ++i) {
        ASSERT_TRUE(driver.click(std::string("Canvas/Tabs/") + tabs[i])) << i;
        EXPECT_EQ(screen->shownBoard(), static_cast<int>(i));
        // A search that may only start at 0 is a prefix test, so mode_rosco and mode_rosco_time
        // both count stars.
        const bool rosco = boards[i].modeTag.rfind("mode_rosco", 0) == 0;
        EXPECT_EQ(driver.text("Canvas/Board/BestBox/Label"), Idioma::getText(rosco ? "stars" : "best_score")) << i;
    }
    // The loop ended on the last tab, so these read the timed Rosco's board.
    EXPECT_EQ(driver.text("Canvas/Board/BoardHeader/Name"), Idioma::getText("mode_rosco_time"));
    EXPECT_EQ(driver.text("Canvas/Board/BestBox/Value"), "7");
}

}  // namespace
}  // namespace letrario
