// The look every dialog shares: the palette, the card at half size on a landscape design.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameComponents.h"
#include "engine/Button.h"
#include "engine/EngineContext.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "localisation/Idioma.h"
#include "shell/ColorUtil.h"
#include "shell/DialogDefault.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// The fixture below writes its own small scene into a temporary folder; only the main screen's
// test at the end reads the real resources from here.
const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";

// A dialog root with a shade "Body", a card, a title and a button with an icon and a label.
std::string dialog(const std::string& name, const std::string& bodyComponents) {
    // bodyComponents is pasted between the brackets of a JSON array, so it must be component
    // objects parted by commas, with none at the end. "Body" starts inactive and stays so until
    // show() turns it on. The starting colours are plain red, green and blue, none of which is in
    // the palette, so a part that was not recoloured is easy to tell.
    return R"({"name": ")" + name + R"(", "rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
      {"name": "Body", "active": false, "rect": {"anchor": "stretch", "size": [0, 0]}, "components": [)" +
           bodyComponents + R"(], "children": [
        {"name": "ImageBackground", "rect": {"size": [400, 300]}, "components": [{"type": "Image", "color": "#FF0000"}],
         "children": [
          {"name": "Title", "components": [{"type": "Text", "text": "Hola", "color": "#FF0000"}]},
          {"name": "ButtonOK", "components": [{"type": "Image", "color": "#00FF00"}, {"type": "Button"}], "children": [
            {"name": "Icon", "components": [{"type": "Image", "color": "#0000FF"}]},
            {"name": "Label", "components": [{"type": "Text", "text": "OK", "color": "#FF0000"}]}]}]}]}]})";
}

// Each test gets a scene file of its own with three dialogs under one Canvas, which carries the
// palette. They differ just in the components of their "Body", so a difference in look comes from
// the settings of DialogDefault.
class DialogLookTest : public ::testing::Test {
protected:
    // dir is declared further down, but members are constructed before this body runs, so the
    // folder can be used here.
    DialogLookTest() {
        std::filesystem::create_directories(dir / "scenes");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before open() loads it. The five palette values all differ, so two fields
        // swapped by mistake would show up as a wrong colour.
        std::ofstream(dir / "scenes" / "Dialogs.json")
            << R"({"objects": [{"name": "Canvas", "rect": {"anchor": "stretch", "size": [0, 0]}, "components": [
                 {"type": "DialogDefaultColors", "colorBackgroundTransparent": "#11223344", "colorBackground": "#223344",
                  "colorTexts": "#334455", "colorButtons": "#445566", "colorButtonsText": "#556677"}], "children": [)"
            << dialog("DialogPlain", R"({"type": "DialogDefault"})") << ","
            << dialog("DialogOwn", R"({"type": "Image", "color": "#123456"}, {"type": "DialogDefault", "isDefaultColours": false})")
            << "," << dialog("DialogTurning", R"({"type": "DialogDefault", "isAutoScale": true})") << "]}]}";
    }
    // The component types are registered before the scene loads, since the scene names them by
    // their "type". A failed load is reported with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::unique_ptr<HeadlessDriver> open(Vec2 window) {
        auto d = std::make_unique<HeadlessDriver>(dir.path(), window);
        registerGameComponents(d->registry());
        EXPECT_TRUE(d->loadScene("Dialogs"));
        d->advanceFrames(1);
        return d;
    }
    // Turns the dialog's "Body" on and runs one frame for its components to act. The name must be
    // one of the scene's dialogs, as the object found is used unchecked.
    void show(HeadlessDriver& d, const std::string& dialogName) {
        d.find("Canvas/" + dialogName + "/Body")->setActive(true);
        d.advanceFrames(1);
    }
    static Color hex(const char* h) { return ColorUtil::hexToColor(h); }
    // A Text wins over an Image on the same object. The path must hold one of the two, because the
    // Image is used without a null check.
    static Color colorOf(HeadlessDriver& d, const std::string& path) {
        if (auto* t = d.component<Text>(path)) return t->color();
        return d.component<Image>(path)->color();
    }
    test::TempDir dir;
};

TEST_F(DialogLookTest, ThePaletteColoursShadeCardTextsAndButtons) {
    auto d = open({720, 1280});
    show(*d, "DialogPlain");
    const std::string body = "Canvas/DialogPlain/Body";
    // DialogPlain declares no Image on its "Body", so one found here was added when the dialog was
    // shown. It has to be an ASSERT: colorOf() on the next line would otherwise follow a null
    // pointer.
    ASSERT_NE(d->component<Image>(body), nullptr) << "a shade without a picture gets one";
    EXPECT_EQ(colorOf(*d, body), hex("#11223344"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground"), hex("#223344"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/Title"), hex("#334455"));
    // A button is coloured in two places: the palette colour goes into its colour set, while its
    // own image changes from #00FF00 to white.
    EXPECT_EQ(d->component<Button>(body + "/ImageBackground/ButtonOK")->colors().normal, hex("#445566"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/ButtonOK"), Color::white()) << "the colour set shows as it is";
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/ButtonOK/Label"), hex("#556677"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/ButtonOK/Icon"), hex("#0000FF")) << "pictures keep their colours";
}

// The same palette sits on the Canvas, but isDefaultColours is false, so each value expected here
// is the one written in the scene. The button's image stays green instead of turning white.
TEST_F(DialogLookTest, ADialogWithoutTheDefaultColoursKeepsItsOwn) {
    auto d = open({720, 1280});
    show(*d, "DialogOwn");
    const std::string body = "Canvas/DialogOwn/Body";
    EXPECT_EQ(colorOf(*d, body), hex("#123456"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground"), hex("#FF0000"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/Title"), hex("#FF0000"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/ButtonOK/Label"), hex("#FF0000"));
    EXPECT_EQ(colorOf(*d, body + "/ImageBackground/ButtonOK"), hex("#00FF00"));
}

TEST_F(DialogLookTest, TheCardIsHalfSizeOnALandscapeDesign) {
    const struct {
        const char* name;
        Vec2 window;
        float scale;
    } cases[] = {{"portrait", {720, 1280}, 1.0f}, {"landscape", {1280, 720}, 0.5f}};
    for (const auto& c : cases) {
        // A fresh driver for each case gives the scene its window size from the start, so no
        // turning is involved.
        auto d = open(c.window);
        show(*d, "DialogPlain");
        EXPECT_EQ(d->find("Canvas/DialogPlain/Body/ImageBackground")->rect().scale, Vec2(c.scale, c.scale)) << c.name;
    }
}

// Turning the device rescales the card before the screen itself has turned.
TEST_F(DialogLookTest, AnAutoScalingCardFollowsTheDevice) {
    const std::string card = "Canvas/DialogTurning/Body/ImageBackground";
    auto upright = open({720, 1280});
    show(*upright, "DialogTurning");
    // The order matters, as one driver goes through all three. LandscapeRight takes the card from
    // 1 to 0.5; FaceUp and Unknown do not tell upright from lying, so the card must keep the 0.5
    // it had.
    const struct {
        Screen::Orientation device;
        float scale;
    } turns[] = {{Screen::Orientation::LandscapeRight, 0.5f},
                 {Screen::Orientation::FaceUp, 0.5f},
                 {Screen::Orientation::Unknown, 0.5f}};
    for (const auto& t : turns) {
        // The window stays 720 by 1280 throughout, so a changed scale can come only from the
        // device's orientation.
        upright->context().screen().setDeviceOrientation(t.device);
        upright->advanceFrames(1);
        EXPECT_EQ(upright->find(card)->rect().scale, Vec2(t.scale, t.scale));
    }
    // The opposite turn: a wide window starts the card at 0.5, and a device held upright, even
    // upside down, brings it back to 1.
    auto lying = open({1280, 720});
    show(*lying, "DialogTurning");
    EXPECT_EQ(lying->find(card)->rect().scale, Vec2(0.5f, 0.5f));
    lying->context().screen().setDeviceOrientation(Screen::Orientation::PortraitUpsideDown);
    lying->advanceFrames(1);
    EXPECT_EQ(lying->find(card)->rect().scale, Vec2(1, 1));
}

// Every dialog of the main screen takes the one palette; a landscape window that keeps the
// design's portrait shape keeps the cards whole.
TEST(MainScreenDialogsTest, ShareOnePalette) {
    for (Vec2 window : {Vec2{720, 1280}, Vec2{1280, 720}}) {
        HeadlessDriver d(kResources, window);
        registerGameComponents(d.registry());
        Idioma::setResourcesFolder(kResources);
        ASSERT_TRUE(d.loadScene("MainScene"));
        d.advanceFrames(1);
        // The expected colours are read from the scene's own palette, so the palette can be edited
        // there without touching this test.
        auto* palette = d.component<DialogDefaultColors>("Canvas");
        ASSERT_NE(palette, nullptr);
        for (const char* name : {"DialogAbout", "DialogChangeLanguage", "DialogNotification", "DialogRateUs"}) {
            const std::string body = std::string("Canvas/") + name + "/Body";
            d.find(body)->setActive(true);
            d.advanceFrames(1);
            EXPECT_EQ(d.component<Image>(body)->color(), palette->colorBackgroundTransparent) << name;
            EXPECT_EQ(d.component<Image>(body + "/ImageBackground")->color(), palette->colorBackground) << name;
            // Both windows expect 1, whereas the fixture's small scene halves its card at 1280 by
            // 720.
            EXPECT_EQ(d.find(body + "/ImageBackground")->rect().scale, Vec2(1, 1)) << name;
            d.find(body)->setActive(false);
        }
        const std::string about = "Canvas/DialogAbout/Body/ImageBackground/";
        // DialogAbout has been hidden again by now, but the colours it took on when shown remain
        // and its components can still be found.
        EXPECT_EQ(d.component<Button>(about + "ButtonOK")->colors().normal, palette->colorButtons);
        EXPECT_EQ(d.component<Text>(about + "ButtonOK/Label")->color(), palette->colorButtonsText);
        EXPECT_EQ(d.component<Text>(about + "TextAppName")->color(), palette->colorTexts);
    }
}

}  // namespace
}  // namespace letrario
