#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/KeyboardFocus.h"
#include "modes/duelo/DueloTestSupport.h"
#include "modes/letra/LetraTestSupport.h"
#include "modes/rosco/RoscoTestSupport.h"

namespace letrario {
namespace {

std::string ringed(HeadlessDriver& driver) {
    GameObject* o = driver.world().events().keyboard().ringed();
    return o ? o->name() : "";
}

// A game screen opened and ready for an answer, with the names that matter to its Tab order.
struct Screen {
    const char* name;
    const char* field;
    const char* flag;
    std::function<std::shared_ptr<void>(HeadlessDriver*&)> open;
};

// Out of the answer field, Tab walks back onto it and then straight on to the field's own
// buttons (help, answer, report) before the on-screen keys; Shift+Tab retraces. Typing in the
// field gives Tab back to the game.
TEST(AnswerFocusOrderTest, TheFieldsButtonsFollowItBeforeTheOnScreenKeys) {
    const Screen screens[] = {
        {"Duelo", "TextUser", "ButtonMessage",
         [](HeadlessDriver*& d) {
             auto g = std::make_shared<test::DueloGame>();
             g->openDuel(1);
             d = &g->driver;
             return std::shared_ptr<void>(g);
         }},
        {"Letra", "TextUser", "ButtonMessage",
         [](HeadlessDriver*& d) {
             auto g = std::make_shared<test::LetraGame>();
             g->openPair("AC");
             d = &g->driver;
             return std::shared_ptr<void>(g);
         }},
        {"Rosco", "Input", "ButtonReport",
         [](HeadlessDriver*& d) {
             auto g = std::make_shared<test::RoscoGame>();
             g->open(1, 1);
             d = &g->driver;
             return std::shared_ptr<void>(g);
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        HeadlessDriver* d = nullptr;
        const std::shared_ptr<void> game = s.open(d);
        HeadlessDriver& driver = *d;
        driver.pressKey(Key::Tab, true);
        ASSERT_NE(ringed(driver), "") << "Shift+Tab takes the ring out of the field";
        ASSERT_NE(ringed(driver), s.field);
        driver.advanceFrames(2);
        EXPECT_NE(ringed(driver), s.field) << "the game leaves the ring where the keyboard put it";
        for (int i = 0; i < 200 && ringed(driver) != s.field; ++i) driver.pressKey(Key::Tab);
        ASSERT_EQ(ringed(driver), s.field);
        const std::vector<std::string> after = {"ButtonHelp", "ButtonAnswer", s.flag, "KeyQ"};
        for (const std::string& wanted : after) {
            driver.pressKey(Key::Tab);
            EXPECT_EQ(ringed(driver), wanted);
        }
        for (auto it = after.rbegin() + 1; it != after.rend(); ++it) {
            driver.pressKey(Key::Tab, true);
            EXPECT_EQ(ringed(driver), *it);
        }
        driver.pressKey(Key::Tab, true);
        EXPECT_EQ(ringed(driver), s.field);
        driver.type("a");
        driver.advanceFrames(1);
        driver.pressKey(Key::Tab);
        driver.advanceFrames(1);
        EXPECT_NE(ringed(driver), "ButtonHelp") << "a field typed in keeps Tab for the game";
    }
}

}  // namespace
}  // namespace letrario
