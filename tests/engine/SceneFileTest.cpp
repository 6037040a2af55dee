/*
 * Scene files are turned into objects here, and mistakes in them must come back as messages that
 * name the file and line. The tests follow the data upwards: text is parsed into nodes that
 * remember their lines, the loader builds objects and components from those nodes, and the data
 * check runs the same rules over whole folders. Loading goes on past a bad value or component, so
 * a result can hold both errors and usable objects. Inline texts serve most tests; temporary
 * folders are used where files must be found on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataNode.h"
#include "engine/EngineTestSupport.h"
#include "engine/Image.h"
#include "engine/SceneLoader.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

using test::Recorder;

// Builds an inline scene text as the loader does a file named "inline.json".
class SceneText {
public:
    // The component types are registered after the loader is constructed, and still count for
    // every build, since none runs before this body ends.
    SceneText() : assets_(test::engineData()), loader_(registry_, assets_) {
        registry_.addEngineComponents();
        // Needed by the case that calls the count operation with a wrong argument.
        registry_.add<Recorder>("Recorder");
    }
    SceneLoader::Result build(const std::string& text, bool isTemplate = false) {
        std::string why;
        auto data = DataNode::parse(text, why);
        if (!data) {
            SceneLoader::Result r;
            r.errors.push_back("inline.json:" + why.substr(5));
            return r;
        }
        return loader_.build(*data, "inline.json", isTemplate);
    }

private:
    // Members are constructed in the order they are declared, so the registry and the assets must
    // stay above the loader that is given them.
    ComponentRegistry registry_;
    Assets assets_;
    SceneLoader loader_;
};

TEST(DataNodeTest, ValuesKnowTheirLines) {
    std::string why;
    auto data = DataNode::parse("{\n  \"a\": 1,\n  \"b\": [\n    true,\n    2.5\n  ],\n  \"c\": \"x\"\n}\n", why);
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->line(), 1);
    EXPECT_EQ(data->get("a")->line(), 2);
    EXPECT_EQ(data->get("b")->items()[0].line(), 4);
    EXPECT_EQ(data->get("b")->items()[1].line(), 5);  // a number read up to the end of its line
    // The line of a key is kept apart from the line of its value, because the two can differ and
    // an unknown key is reported at the key.
    EXPECT_EQ(data->member("c")->keyLine, 7);
    EXPECT_EQ(data->get("c")->asText(), "x");
}

// Files no screen needs, written to break whatever reads them: each is refused with its line.
TEST(DataNodeTest, DeepNestingAndHugeNumbersAreRefused) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each value is valid JSON but beyond what is accepted: 1e308 fits a double but not a float,
    // and the two integers lie outside the range of a 32-bit int.
    const struct {
        std::string name;
        std::string text;
        const char* why;
    } cases[] = {
        {"nested 100,000 deep", deep, "line 1: nested deeper than 64 levels"},
        {"a size of 1e308", "{\n  \"size\": 1e308\n}", "line 2: the number is out of range"},
        {"a negative huge integer", "{\"x\":\n -99999999999}", "line 2: the number is out of range"},
        {"a huge unsigned integer", "[18446744073709551615]", "line 1: the number is out of range"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(DataNode::parse(c.text, why)) << c.name;
        // Only the beginning is compared, so the message may go on with more detail.
        EXPECT_EQ(why.substr(0, std::string(c.why).size()), c.why) << c.name;
    }
    std::string why;
    // Accepted side of both limits: 60 levels are under the 64 allowed, and 2147483647 is the
    // largest 32-bit int.
    const std::string fine = std::string(60, '[') + "2147483647" + std::string(60, ']');
    EXPECT_TRUE(DataNode::parse(fine, why)) << why;
}

TEST(SceneFileTest, EveryMistakeIsReportedWithItsLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // "inline.json:<line>: <part of the message>"
    };
    const Case cases[] = {
        {"not JSON", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", "inline.json:2:"},
        {"key given twice", "{\"objects\": [\n {\"name\": \"A\",\n  \"name\": \"B\"}]}", "inline.json:3: the key \"name\" is given twice"},
        {"unknown file key", "{\"objects\": [],\n \"scene\": 1}", "inline.json:2: unknown key \"scene\""},
        {"objects not a list", "{\"objects\":\n {}}", "inline.json:2: expected \"objects\""},
        {"unknown object key", "{\"objects\": [\n {\"name\": \"A\",\n  \"colour\": 1}]}", "inline.json:3: unknown key \"colour\" of an object"},
        {"name not text", "{\"objects\": [\n {\"name\": 5}]}", "inline.json:2: expected a text, found a whole number"},
        {"active not bool", "{\"objects\": [\n {\"active\": \"yes\"}]}", "inline.json:2: expected true or false"},
        {"unknown rect key", "{\"objects\": [{\"rect\": {\n \"width\": 3}}]}", "inline.json:2: unknown key \"width\" of a rect"},
        {"bad vector", "{\"objects\": [{\"rect\": {\n \"size\": [1]}}]}", "inline.json:2: expected a list of two numbers"},
        {"unknown preset", "{\"objects\": [{\"rect\": {\n \"anchor\": \"middle\"}}]}", "inline.json:2: unknown anchor preset \"middle\""},
        {"component without type", "{\"objects\": [{\"components\": [\n {\"text\": \"x\"}]}]}", "inline.json:2: a component needs \"type\""},
        {"unknown component", "{\"objects\": [{\"components\": [\n {\"type\": \"Txt\"}]}]}", "inline.json:2: unknown component type \"Txt\""},
        {"unknown setting", "{\"objects\": [{\"components\": [{\"type\": \"Text\",\n \"colour\": \"#fff\"}]}]}",
         "inline.json:2: unknown setting \"colour\" of Text (it reads: color, raycastTarget, text, size"},
        {"wrong type", "{\"objects\": [{\"components\": [{\"type\": \"Text\",\n \"size\": \"big\"}]}]}",
         "inline.json:2: expected a whole number, found a text"},
        {"bad colour", "{\"objects\": [{\"components\": [{\"type\": \"Image\",\n \"color\": \"#12345\"}]}]}",
         "inline.json:2: \"#12345\" is not a colour"},
        {"bad word", "{\"objects\": [{\"components\": [{\"type\": \"Text\",\n \"align\": \"centre\"}]}]}",
         "inline.json:2: \"centre\" is not one of: upperLeft"},
        {"missing picture", "{\"objects\": [{\"components\": [{\"type\": \"Image\",\n \"sprite\": \"nope\"}]}]}",
         "inline.json:2: no picture named \"nope\""},
        {"missing sound", "{\"objects\": [{\"components\": [{\"type\": \"AudioSource\",\n \"clip\": \"boom\"}]}]}",
         "inline.json:2: no sound named \"boom\""},
        {"missing object", "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"ScrollView\",\n \"content\": \"A/B\"}]}]}",
         "inline.json:2: no object at \"A/B\""},
        {"reference without the component",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"InputField\",\n \"textComponent\": \"A\"}]}]}",
         "inline.json:2: \"A\" has no Text"},
        {"unknown operation",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Image\"}, {\"type\": \"Button\", \"onClick\": [\n"
         " {\"target\": \"A\", \"call\": \"explode\"}]}]}]}",
         "inline.json:2: no operation \"explode\" on \"A\""},
        {"operation argument",
         "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Recorder\"}, {\"type\": \"Button\", \"onClick\": [\n"
         " {\"target\": \"A\", \"call\": \"count\", \"arg\": \"two\"}]}]}]}",
         "inline.json:2: Recorder.count takes a whole number"},
        {"missing template", "{\"objects\": [\n {\"template\": \"Nothing\"}]}", "inline.json:2: no template named \"Nothing\""},
        {"animation key out of order",
         "{\"objects\": [{\"components\": [{\"type\": \"Animator\", \"states\": {\"Flash\": {\"alpha\": [[0.5, 1],\n [0.2, 0]]}}}]}]}",
         "inline.json:2: alpha: each key is [time, value]"},
    };
    for (const auto& c : cases) {
        SceneText scene;
        const auto result = scene.build(c.text);
        bool found = false;
        std::string all;
        for (const auto& e : result.errors) {
            // The wanted text must open the message, not merely occur in it. One match is enough,
            // so a mistake may cause further errors without failing its case.
            found = found || e.find(c.expected) == 0;
            // Collected so that a failing case shows everything that was reported.
            all += "\n  " + e;
        }
        EXPECT_TRUE(found) << c.what << ": wanted \"" << c.expected << "\", got:" << all;
    }
}

TEST(SceneFileTest, ABrokenValueKeepsItsDefaultAndTheRestLoads) {
    SceneText scene;
    const auto result = scene.build(R"({"objects": [{"name": "A", "components": [
        {"type": "Text", "text": "kept", "size": "big", "color": "#ff0000"},
        {"type": "Nope"},
        {"type": "Image"}]}]})");
    // One error is for the size and one for the unknown type. The colour written after the bad
    // size is still applied, and so is the Image after the unknown component.
    EXPECT_EQ(result.errors.size(), 2u);
    ASSERT_EQ(result.objects.size(), 1u);
    const GameObject& a = *result.objects.front();
    ASSERT_NE(a.getComponent<Text>(), nullptr);
    EXPECT_EQ(a.getComponent<Text>()->text(), "kept");
    // 32 is the size a Text has when none is read.
    EXPECT_EQ(a.getComponent<Text>()->fontSize(), 32);
    EXPECT_EQ(a.getComponent<Text>()->color(), (Color{1, 0, 0, 1}));
    EXPECT_NE(a.getComponent<Image>(), nullptr);
}

TEST(SceneFileTest, RectsReferencesAndTemplatesAreBuilt) {
    SceneText scene;
    // The anchor preset gives both corners, and the anchorMax beside it then replaces one, so the
    // minimum stays at 0, 0 while the maximum becomes 1, 0.5. A single number for scale sets both
    // axes. The field's two references name its own children, which are written after it, one path
    // with a leading slash and one without; both must resolve.
    const auto result = scene.build(R"({"objects": [
        {"name": "Canvas", "rect": {"anchor": "stretch", "anchorMax": [1, 0.5], "pivot": [0, 1], "pos": [4, -8], "size": [-20, 10], "scale": 2, "rotation": 90},
         "children": [
            {"name": "Tile", "template": "LetterTile", "tag": "Picked", "rect": {"pos": [1, 2]}},
            {"name": "Field", "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Canvas/Field/Shown", "placeholder": "/Canvas/Field/Hint"}],
             "children": [{"name": "Shown", "components": [{"type": "Text"}]}, {"name": "Hint", "components": [{"type": "Text"}]}]}
         ]}]})");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const GameObject& canvas = *result.objects.front();
    const RectTransform& r = canvas.rect();
    EXPECT_EQ(r.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(r.anchorMax, (Vec2{1, 0.5f}));
    EXPECT_EQ(r.pivot, (Vec2{0, 1}));
    EXPECT_EQ(r.anchoredPosition, (Vec2{4, -8}));
    EXPECT_EQ(r.sizeDelta, (Vec2{-20, 10}));
    EXPECT_EQ(r.scale, (Vec2{2, 2}));
    EXPECT_EQ(r.rotation, 90);

    const GameObject* tile = canvas.find("Tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->tag(), "Picked");                              // given again over the template's
    EXPECT_EQ(tile->rect().anchoredPosition, (Vec2{1, 2}));
    EXPECT_EQ(tile->rect().sizeDelta, (Vec2{80, 80}));              // the template's own
    ASSERT_NE(tile->find("Label"), nullptr);
    // A reference inside the template points into the copy.
    EXPECT_EQ(tile->getComponent<Button>()->targetGraphic(), tile->getComponent<Image>());
}

TEST(SceneFileTest, TemplateThatContainsItselfIsAnError) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "templates/Loop.json") << "{\"objects\": [{\"name\": \"L\", \"children\": [\n{\"template\": \"Loop\"}]}]}";
    ComponentRegistry registry;
    registry.addEngineComponents();
    // A loader of its own is needed here, because SceneText reads the shared test data and not
    // this temporary folder.
    Assets assets(dir.path());
    SceneLoader loader(registry, assets);
    const auto result = loader.loadTemplate("Loop");
    // Exactly one error means the nesting is cut at the first repeat.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors.front(), "templates/Loop.json:2: the template \"Loop\" contains itself");
    // The outer object is still returned, without the part that could not be built.
    EXPECT_EQ(result.objects.size(), 1u);
}

TEST(SceneFileTest, ClickListsCallOperationsOfTheirTargets) {
    test::EngineFixture f;
    HeadlessDriver& d = f.driver;
    ASSERT_TRUE(d.loadScene("ClickCounter"));
    EXPECT_EQ(d.text("Canvas/Label"), "not yet");
    EXPECT_TRUE(d.click("Canvas/Button"));
    // The operation has run by the time click returns; no further frame is asked for.
    EXPECT_EQ(d.text("Canvas/Label"), "pressed");

    // An object's own setActive: the dialog's OK button closes its body.
    d.find("Canvas/Dialog/Body")->setActive(true);
    d.advanceFrames(1);
    EXPECT_TRUE(d.click("Canvas/Dialog/Body/ImageBackground/ButtonOK"));
    EXPECT_FALSE(d.isActive("Canvas/Dialog/Body"));
}

// Runs the application's own entry point inside the test process and returns its exit code. Output
// holds everything from the normal stream followed by everything from the error stream, so their
// relative order is lost. The generated folder is passed only when given, which also covers calls
// without that argument.
int runCheck(const std::filesystem::path& resources, std::string& output, const std::filesystem::path& generated = {}) {
    std::ostringstream out, err;
    std::vector<std::string> args{"--check-data", resources.string()};
    if (!generated.empty()) args.push_back(generated.string());
    const int rc = Application::main(args, out, err);
    output = out.str() + err.str();
    return rc;
}

TEST(CheckDataTest, PassesOnGoodAndEmptyFoldersAndFailsOnABrokenFile) {
    std::string output;
    EXPECT_EQ(runCheck(test::engineData(), output), 0) << output;
    EXPECT_NE(output.find("3 scenes, 1 templates, 0 errors"), std::string::npos) << output;

    test::TempDir empty;
    // A folder with no scenes at all counts as correct, not as missing data.
    EXPECT_EQ(runCheck(empty.path(), output), 0) << output;

    test::TempDir broken;
    std::filesystem::create_directories(broken / "scenes");
    std::ofstream(broken / "scenes/Main.json") << "{\"objects\": [\n  {\"name\": \"A\",\n   \"components\": [{\"type\": \"Text\", \"txt\": \"x\"}]}]}\n";
    EXPECT_EQ(runCheck(broken.path(), output), 1);
    EXPECT_NE(output.find((broken / "scenes/Main.json").string() + ":3: unknown setting \"txt\" of Text"), std::string::npos)
        << output;

    std::ofstream(broken / "scenes/Main.json", std::ios::trunc) << "{\"objects\": [\n";
    EXPECT_EQ(runCheck(broken.path(), output), 1);
    EXPECT_NE(output.find("scenes/Main.json:2:"), std::string::npos) << output;
}

TEST(CheckDataTest, SoundsMadeByTheBuildAreFoundInTheirOwnFolder) {
    test::TempDir resources, generated;
    std::filesystem::create_directories(resources / "scenes");
    std::filesystem::create_directories(generated / "sounds");
    std::ofstream(resources / "scenes/Main.json") << R"({"objects": [{"components": [{"type": "AudioSource", "clip": "beep"}]}]})";
    std::string output;
    // The sound exists nowhere yet and no second folder is named, so the clip must be reported.
    EXPECT_EQ(runCheck(resources.path(), output), 1);
    EXPECT_NE(output.find("no sound named \"beep\""), std::string::npos) << output;
    // Four bytes are no playable sound, but they are enough: the check passes on finding the file
    // under its name.
    std::ofstream(generated / "sounds/beep.wav") << "RIFF";
    EXPECT_EQ(runCheck(resources.path(), output, generated.path()), 0) << output;
}

}  // namespace
}  // namespace letrario
