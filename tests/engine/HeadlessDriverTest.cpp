#include <gtest/gtest.h>

#include <fstream>
#include <sqlite3.h>

#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/Engine.h"
#include "engine/EngineTestSupport.h"
#include "engine/NullBackend.h"
#include "engine/UrlOpener.h"
#include "engine/AppInfo.h"
#include "engine/Prefs.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A screen controller as the game's are written: widgets from the data file, a button bound
// to one of its operations, a timed sequence, the settings store.
class Counter : public Component {
public:
    void declare(Fields& f) override {
        f.component("label", label_);
        f.integer("step", step_);
        f.action("increase", [this] { increase(); });
    }
    void increase() {
        count_ += step_;
        label_->setText(std::to_string(count_));
        context().settings().setInt("clicks", count_);
        startSequence().wait(1).then([this] { label_->setText("done"); });
    }

private:
    Text* label_ = nullptr;
    int step_ = 1;
    int count_ = 0;
};

TEST(HeadlessDriverTest, SceneWithAButtonAndATextIsClickedAndReadBack) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/Counter.json") << R"({"objects": [
      {"name": "Canvas", "rect": {"anchor": "stretch", "size": [0, 0]},
       "components": [{"type": "Counter", "label": "Canvas/Label", "step": 2}],
       "children": [
        {"name": "Label", "rect": {"anchor": "top", "pos": [0, -100], "size": [400, 80]},
         "components": [{"type": "Text", "text": "0"}]},
        {"name": "Button", "rect": {"size": [300, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Canvas", "call": "increase"}]}],
         "children": [{"name": "Caption", "components": [{"type": "Text", "text": "Más", "raycastTarget": false}]}]}
       ]}]})";
    HeadlessDriver driver(dir.path(), {720, 1280}, dir / "settings.db");
    driver.registry().add<Counter>("Counter");
    ASSERT_TRUE(driver.loadScene("Counter"));
    EXPECT_EQ(driver.text("Canvas/Button"), "Más");  // a button reads as its label

    EXPECT_TRUE(driver.click("Canvas/Button"));
    EXPECT_TRUE(driver.click("Canvas/Button"));
    EXPECT_EQ(driver.text("Canvas/Label"), "4");
    // The frame committed the store to its file; Prefs reads the same store.
    EXPECT_EQ(driver.settings().getInt("clicks"), 4);
    EXPECT_FALSE(driver.settings().hasPendingChanges());
    EXPECT_EQ(SettingsStore::open(dir / "settings.db")->getInt("clicks"), 4);
    EXPECT_EQ(Prefs::getInt("clicks"), 4);

    driver.advanceSeconds(1);
    EXPECT_EQ(driver.text("Canvas/Label"), "done");

    // A click on nothing, or on what is hidden, reaches nothing.
    driver.find("Canvas/Button")->setActive(false);
    EXPECT_FALSE(driver.click("Canvas/Button"));
    EXPECT_FALSE(driver.click("Canvas/Nothing"));
    EXPECT_EQ(driver.text("Canvas/Label"), "done");
}

TEST(HeadlessDriverTest, FindsByPathNameAndTag) {
    test::EngineFixture f;
    HeadlessDriver& d = f.driver;
    ASSERT_TRUE(d.loadScene("Ladder"));
    World& w = d.world();
    // Paths reach inactive objects when asked; names and tags find active ones only.
    EXPECT_EQ(w.find("Canvas/Row/Hidden"), nullptr);
    ASSERT_NE(w.find("Canvas/Row/Hidden", true), nullptr);
    EXPECT_EQ(w.find("/Canvas/Row/Second"), d.find("Canvas/Row/Second"));
    EXPECT_EQ(w.find("Second"), d.find("Canvas/Row/Second"));
    EXPECT_EQ(w.find("Hidden"), nullptr);
    EXPECT_EQ(w.find("Canvas/Row/Nope"), nullptr);
    EXPECT_EQ(w.findAllWithTag("Char").size(), 2u);
    EXPECT_EQ(w.findWithTag("Char"), d.find("Canvas/Row/First"));
    EXPECT_EQ(w.findWithTag("None"), nullptr);
    EXPECT_EQ(d.find("Canvas/Row")->find("Hidden/Label"), d.find("Canvas/Row/Hidden/Label"));
    EXPECT_EQ(w.findComponents<Button>().size(), 2u);
    EXPECT_EQ(w.findComponents<Button>(true).size(), 3u);
    EXPECT_EQ(d.find("Canvas/Row/First/Label")->path(), "Canvas/Row/First/Label");

    // A copy of a template joins the scene at once.
    GameObject* tile = w.instantiate("LetterTile", d.find("Canvas/Row"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(w.findAllWithTag("Char").size(), 3u);
    EXPECT_EQ(w.instantiate("NoSuchTemplate"), nullptr);
}

// Screens write as they close (a coin award tops the wallet up, a wheel is saved): at quit
// that must reach the file, and before the settings store itself goes away.
class WritesAsItCloses : public Component {
protected:
    void onDisable() override { context().settings().setInt("written_as_closing", 1); }
};

std::string storedValue(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "(none)";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

TEST(HeadlessDriverTest, QuittingSavesWhatIsPendingAndWhatTheScreensWriteAsTheyClose) {
    test::TempDir dir;
    const auto file = dir / "settings.db";
    auto store = SettingsStore::open(file);
    NullBackend backend({720, 1280});
    RecordingUrlOpener urls;
    ComponentRegistry registry;
    registry.addEngineComponents();
    {
        Engine engine(backend, *store, urls, registry, AppInfo::forThisBuild(test::engineData(), dir.path()));
        engine.world().createObject("Screen")->addComponent<WritesAsItCloses>();
        engine.frame(1.0 / 60);
        store->setInt("coins", 350);  // between two frames, as a window event would
        engine.context().quit();
        EXPECT_FALSE(engine.running());
        EXPECT_EQ(storedValue(file, "coins"), "(none)") << "not saved before the quitting frame";
        engine.frame(1.0 / 60);
        EXPECT_EQ(storedValue(file, "coins"), "350") << "saved by the frame that quits";
    }
    // The engine has gone and the store is still open: the closing writes are on disk already.
    EXPECT_EQ(storedValue(file, "written_as_closing"), "1");
    EXPECT_FALSE(store->hasPendingChanges());
}

}  // namespace
}  // namespace letrario
