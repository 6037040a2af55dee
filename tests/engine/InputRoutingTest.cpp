/*
 * Drives pointer and key events through a headless driver and checks which component receives them
 * and in what order. Events are queued on the driver's backend, or sent by helpers such as click
 * and type, and take effect as frames advance. The first fixture stacks two panels whose probes
 * append to one shared list, so a test can compare the whole sequence of calls. The second pairs a
 * button with a text field and checks state, colour, focus and editing. Both SetUp methods add new
 * objects to the same world, and two tests call them again for each row of a table.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EngineContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace letrario {
namespace {

// Writes every pointer call it gets, with the object it came through.
class Probe : public Component, public PointerHandler {
public:
    // The list is borrowed, not owned. Several probes write into the same one, which is what makes
    // the order of calls across objects comparable.
    explicit Probe(std::vector<std::string>* out, unsigned events) : out_(out), events_(events) {}
    // The mask given at construction decides which pointer events this probe takes: ~0u sets every
    // bit, PointerHandler::Drop leaves it a drop target that stays out of presses.
    unsigned pointerEvents() const override { return events_; }
    void onPointerDown(PointerEvent&) override { note("down"); }
    void onPointerUp(PointerEvent&) override { note("up"); }
    void onPointerClick(PointerEvent&) override { note("click"); }
    void onBeginDrag(PointerEvent&) override { note("begin"); }
    // Sets a flag instead of adding a line, so the expected lists do not depend on how many drag
    // calls a movement produces.
    void onDrag(PointerEvent&) override { dragged = true; }
    void onEndDrag(PointerEvent&) override { note("end"); }
    // The dragged object may be null, in which case the line ends in "-".
    void onDrop(PointerEvent& e) override { note("drop:" + (e.dragged ? e.dragged->name() : std::string("-"))); }
    bool dragged = false;

private:
    void note(const std::string& what) { out_->push_back(gameObject().name() + "." + what); }
    std::vector<std::string>* out_;
    unsigned events_;
};

// Two overlapping panels at the centre of the screen, the front one drawn last.
class InputRoutingTest : public ::testing::Test {
protected:
    // Can run more than once in a test: back and front then point at the newest pair, while the
    // older pairs stay in the world underneath.
    void SetUp() override {
        World& w = driver.world();
        back = w.createObject("Back");
        back->rect().sizeDelta = {400, 400};
        back->addComponent<Image>();
        back->addComponent<Probe>(&calls, ~0u);
        front = w.createObject("Front");
        front->rect().sizeDelta = {200, 200};
        front->addComponent<Image>();
        front->addComponent<Probe>(&calls, ~0u);
        driver.advanceFrames(1);
    }
    // Aims at the centre of Back, which is also the centre of Front, so the name passed to click
    // does not decide who gets the press. The list is emptied first and holds the calls of this
    // one click.
    std::vector<std::string> clickAtCentre() {
        calls.clear();
        driver.click("Back");
        return calls;
    }

    HeadlessDriver driver{test::engineData()};
    std::vector<std::string> calls;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
};

// Both probes accept every event, so the absence of any "Back." line shows that a press taken by
// the front panel is not handed on to the one behind.
TEST_F(InputRoutingTest, TopmostObjectTakesThePress) {
    EXPECT_EQ(clickAtCentre(), (std::vector<std::string>{"Front.down", "Front.up", "Front.click"}));
}

TEST_F(InputRoutingTest, ThePointerGoesThroughWhatCannotTakeIt) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> change;
    };
    const Case cases[] = {
        {"inactive", [](GameObject& o) { o.setActive(false); }},
        {"canvas group letting the pointer through", [](GameObject& o) { o.addComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"graphic that is no target", [](GameObject& o) { o.getComponent<Image>()->setRaycastTarget(false); }},
        {"graphic disabled", [](GameObject& o) { o.getComponent<Image>()->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        // The changed front panel must uncover its own partner. Exactly three "Back." lines are
        // expected, so a click that also reached an older pair further down would fail the
        // comparison.
        SetUp();  // a fresh pair on top of the previous ones
        c.change(*front);
        driver.advanceFrames(1);
        EXPECT_EQ(clickAtCentre(), (std::vector<std::string>{"Back.down", "Back.up", "Back.click"})) << c.what;
    }
}

TEST_F(InputRoutingTest, ChildWithoutHandlerPassesThePressToItsParent) {
    // The label sits on the centre of Front, right where the press lands. It has a graphic to be
    // hit but no pointer handler, so the calls are recorded under its parent's name.
    GameObject* label = driver.world().createObject("Label", front);
    label->rect().sizeDelta = {50, 50};
    label->addComponent<Text>()->setText("x");
    driver.advanceFrames(1);
    EXPECT_EQ(clickAtCentre(), (std::vector<std::string>{"Front.down", "Front.up", "Front.click"}));
}

TEST_F(InputRoutingTest, DragDropsOnWhatLiesUnderThePointer) {
    GameObject* zone = driver.world().createObject("Zone");
    zone->rect().anchoredPosition = {0, 400};
    zone->addComponent<Image>();
    // Taking drops alone keeps the zone's other pointer events out of the expected list.
    zone->addComponent<Probe>(&calls, PointerHandler::Drop);
    // While dragged, the front panel lets the pointer through so that the zone is found.
    front->getComponent<Probe>()->setEnabled(true);
    auto* group = front->addComponent<CanvasGroup>();
    driver.advanceFrames(1);
    calls.clear();
    driver.pointerDown("Front");
    // Must come after the press. With blocksRaycasts already off, the press would pass through
    // Front to Back, and Front would not be the object dragged.
    group->blocksRaycasts = false;
    const Vec2 to = driver.screenPointOf(*zone);
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, to));
    driver.advanceFrames(1);
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerUp, to));
    driver.advanceFrames(1);
    // No click after a drag; drop before the end of the drag.
    EXPECT_EQ(calls, (std::vector<std::string>{"Front.down", "Front.begin", "Front.up", "Zone.drop:Front", "Front.end"}));
    // The recorded list leaves out onDrag, so the flag is what proves that the movement reached
    // the panel.
    EXPECT_TRUE(front->getComponent<Probe>()->dragged);
}

TEST_F(InputRoutingTest, SmallMovementIsStillAClick) {
    calls.clear();
    const Vec2 at = driver.screenPointOf(*front);
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerDown, at));
    // A move of 5 across and 5 down is about 7 units of travel, short enough that no "begin" is
    // recorded. Press, move and release are handled in order within a single frame.
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, at + Vec2{5, 5}));
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerUp, at + Vec2{5, 5}));
    driver.advanceFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Front.down", "Front.up", "Front.click"}));
}

TEST_F(InputRoutingTest, ReleaseElsewhereIsNoClick) {
    calls.clear();
    driver.pointerDown("Front");
    // Far from the press: a drag that ends over nothing, so nothing takes a drop.
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerUp, {5, 5}));
    driver.advanceFrames(1);
    // No move event was queued, yet the drag begins and ends: the distance of the release from the
    // press is enough. Back reaches 200 units from the centre and so does not cover the corner,
    // which is why no drop is recorded.
    EXPECT_EQ(calls, (std::vector<std::string>{"Front.down", "Front.begin", "Front.up", "Front.end"}));
}

// A button and a text field placed apart, so that a click on one is also a click outside the
// other. Clicks are counted through a listener on the button.
class ButtonAndFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        World& w = driver.world();
        GameObject* b = w.createObject("Answer");
        // The button spans 250 to 350 below the centre and the field 50 to either side of it, so
        // they do not overlap.
        b->rect().anchoredPosition = {0, -300};
        b->rect().sizeDelta = {300, 100};
        b->addComponent<Image>();
        button = b->addComponent<Button>();
        button->onClick().addListener([this] { ++clicks; });

        GameObject* f = w.createObject("Field");
        f->rect().sizeDelta = {500, 100};
        f->addComponent<Image>();
        GameObject* shown = w.createObject("Shown", f);
        // The shown text is no pointer target, so a press in the field lands on the field's own
        // image.
        shown->addComponent<Text>()->setRaycastTarget(false);
        field = f->addComponent<InputField>();
        field->setTextComponent(shown->getComponent<Text>());
        driver.advanceFrames(1);
    }
    HeadlessDriver driver{test::engineData()};
    Button* button = nullptr;
    InputField* field = nullptr;
    int clicks = 0;
};

TEST_F(ButtonAndFieldTest, ButtonClicksOnlyWhenInteractable) {
    struct Case {
        const char* what;
        std::function<void(Button&)> change;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", [](Button&) {}, 1},
        {"not interactable", [](Button& b) { b.setInteractable(false); }, 0},
        {"under a group that stops interaction", [](Button& b) { b.gameObject().addComponent<CanvasGroup>()->interactable = false; }, 0},
        {"button disabled", [](Button& b) { b.setEnabled(false); }, 0},
    };
    for (const auto& c : cases) {
        // Gives each row a new, unchanged button. In the first row the one from the fixture's own
        // SetUp lies beneath it, and the expected count of 1 shows that only the upper one is
        // clicked.
        ButtonAndFieldTest::SetUp();
        c.change(*button);
        driver.click("Answer");
        EXPECT_EQ(clicks, c.clicks) << c.what;
        clicks = 0;
        // Removes the buttons of this row, inactive ones included. A leftover would lie under the
        // next row's button, where a click falling through a disabled one could still be counted.
        for (auto* b : driver.world().findComponents<Button>(true)) driver.world().destroy(&b->gameObject());
        driver.advanceFrames(1);
    }
}

TEST_F(ButtonAndFieldTest, ButtonShowsTheColourOfItsState) {
    ColorBlock colours;
    colours.normal = {1, 1, 1, 1};
    colours.pressed = {0.5f, 0.5f, 0.5f, 1};
    colours.selected = {0, 0, 1, 1};
    colours.disabled = {0.2f, 0.2f, 0.2f, 0.5f};
    // Without a fade the tint reaches its new colour at once. With one, the comparisons below
    // could read a colour halfway between two states.
    colours.fadeDuration = 0;
    button->setColors(colours);
    Graphic* g = button->targetGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->tint(), colours.normal);
    driver.pointerDown("Answer");
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    EXPECT_EQ(g->tint(), colours.pressed);
    driver.pointerUp("Answer");
    // Pressed, the button stays selected; hovering no more, it shows the selected colour.
    driver.backend().queue(InputEvent::pointer(InputEvent::Type::PointerMove, {1, 1}));
    driver.advanceFrames(1);
    EXPECT_EQ(button->state(), Selectable::State::Selected);
    EXPECT_EQ(g->tint(), colours.selected);
    button->setInteractable(false);
    // No frame has run since setInteractable, so the change of state itself must update the tint.
    EXPECT_EQ(g->tint(), colours.disabled);
}

TEST_F(ButtonAndFieldTest, FieldTakesTypedTextWhileFocused) {
    std::vector<std::string> submitted;
    field->onSubmit().addListener([&](const std::string& t) { submitted.push_back(t); });
    // Nothing has the focus yet, so the text goes nowhere.
    driver.type("ignored");
    EXPECT_EQ(field->text(), "");

    driver.click("Field");
    ASSERT_TRUE(field->isFocused());
    driver.type("perr");
    driver.type("o\x01");  // control characters are dropped
    EXPECT_EQ(field->text(), "perro");
    // From "perro" with the caret at 5, Left moves it to 4 and Backspace removes the second "r",
    // leaving "pero" with the caret at 3. Typing "ñ" then gives "perño" and a caret of 4: it
    // counts characters, as the two bytes of "ñ" would make it 5.
    driver.pressKey(Key::Left);
    driver.pressKey(Key::Backspace);
    driver.type("ñ");
    EXPECT_EQ(field->text(), "perño");
    EXPECT_EQ(field->caret(), 4);
    EXPECT_EQ(driver.text("Field/Shown"), "perño");

    // Enter submits the field and is seen by every component as a key of this frame.
    bool enterSeen = false;
    auto* r = driver.world().createObject("Watcher")->addComponent<test::Recorder>("w");
    // The flag latches, because keyDown is true just for the frame of the press and a later update
    // would otherwise reset it.
    r->onUpdate = [&](test::Recorder& self) { enterSeen = enterSeen || self.context().input().keyDown(Key::Enter); };
    driver.advanceFrames(1);
    driver.pressKey(Key::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"perño"});
    EXPECT_TRUE(enterSeen);

    // Pressing elsewhere takes the focus away.
    driver.click("Answer");
    EXPECT_FALSE(field->isFocused());
    driver.type("x");
    EXPECT_EQ(field->text(), "perño");
}

TEST_F(ButtonAndFieldTest, FieldKeepsToItsLimit) {
    field->setCharacterLimit(3);
    // Gives the field the focus without a click, which typing needs.
    field->activate();
    driver.type("abcdef");
    EXPECT_EQ(field->text(), "abc");
    // The limit holds for text set from code as well as for typed text: the fourth letter is cut
    // off.
    field->setText("wxyz");
    EXPECT_EQ(field->text(), "wxy");
}

// A paste longer than the room left is cut, and the text flashes so that the cut is seen.
TEST_F(ButtonAndFieldTest, ACutPasteFlashesTheText) {
    Text* shown = field->textComponent();
    // Kept from before the flash, to check later that the text returns to exactly this colour.
    const Color ink = shown->color();
    field->setCharacterLimit(6);
    field->activate();
    driver.type("quebr");
    EXPECT_FALSE(field->flashingCut()) << "what fits is no cut";
    // Five of the six places are taken, so of these ten letters "a" goes in and nine are lost.
    driver.type("antahuesos");
    EXPECT_EQ(field->text(), "quebra");
    EXPECT_TRUE(field->flashingCut());
    EXPECT_NE(shown->color(), ink);
    driver.advanceSeconds(1);
    EXPECT_FALSE(field->flashingCut());
    EXPECT_EQ(shown->color(), ink);
    driver.type("s");
    EXPECT_TRUE(field->flashingCut()) << "a key at the limit is cut too";
}

// A text wider than its box shows the part around the caret, never past the box.
TEST_F(ButtonAndFieldTest, ALongTextScrollsToKeepTheCaretInView) {
    Text* shown = field->textComponent();
    shown->gameObject().rect().sizeDelta = {160, 60};
    const std::string word = "quebrantahuesos";
    field->activate();
    driver.type(word);
    auto visible = [&] { return driver.text("Field/Shown"); };
    auto fits = [&] { return shown->widthOf(visible()) <= 160; };
    EXPECT_TRUE(fits()) << visible();
    // Shorter than the word, so the field drops letters from view to fit the box.
    EXPECT_LT(visible().size(), word.size());
    EXPECT_TRUE(word.ends_with(visible())) << "the caret at the end, the end in view: " << visible();
    // The shown text has its own caret, counted from the first visible letter and not from the
    // start of the whole word.
    EXPECT_EQ(shown->caret(), static_cast<int>(utf8::length(visible())));
    driver.pressKey(Key::Home);
    EXPECT_TRUE(word.starts_with(visible())) << visible();
    EXPECT_EQ(shown->caret(), 0);
    EXPECT_TRUE(fits());
    driver.pressKey(Key::End);
    // Ten of the fifteen letters go, leaving five.
    for (int i = 0; i < 10; ++i) driver.pressKey(Key::Backspace);
    EXPECT_EQ(visible(), "quebr") << "a text that fits again shows whole";
}

TEST_F(ButtonAndFieldTest, SelectAllThenTypingReplacesTheText) {
    field->activate();
    const struct {
        const char* what;
        std::function<void()> after;
        const char* text;
    } cases[] = {
        {"a letter replaces it", [&] { driver.type("g"); }, "g"},
        {"Backspace removes it", [&] { driver.pressKey(Key::Backspace); }, ""},
        {"Delete removes it", [&] { driver.pressKey(Key::Delete); }, ""},
        {"Left ends the selection at its start", [&] { driver.pressKey(Key::Left); driver.type("x"); }, "xzzzz"},
        {"Right ends it at its end", [&] { driver.pressKey(Key::Right); driver.type("x"); }, "zzzzx"},
    };
    for (const auto& c : cases) {
        // Restores the same start for each row, whatever the row before left in the field.
        field->setText("zzzz");
        driver.pressKey(Key::SelectAll);
        EXPECT_TRUE(field->hasSelection()) << c.what;
        EXPECT_EQ(field->textComponent()->selectionTo() - field->textComponent()->selectionFrom(), 4) << c.what;
        c.after();
        // Left and Right collapse the selection to one of its ends instead of moving a step from
        // the caret, so the "x" lands before or after all four letters.
        EXPECT_EQ(field->text(), c.text) << c.what;
        EXPECT_FALSE(field->hasSelection()) << c.what;
    }
}

// What is typed while a verdict shows waits for the next answer instead of joining the verdict.
TEST_F(ButtonAndFieldTest, TypingHeldDuringAVerdictStartsTheNextAnswer) {
    field->setCharacterLimit(5);
    field->activate();
    field->setText("perro");
    field->holdTyping();
    driver.type("ga");
    // Works on the held text, not on the verdict: "ga" becomes "g", and "atos" then completes
    // "gatos", which fills the limit of five exactly.
    driver.pressKey(Key::Backspace);
    driver.type("atos");
    EXPECT_EQ(field->text(), "perro") << "the verdict stays as it was";
    field->nextAnswer();
    EXPECT_EQ(field->text(), "gatos") << "kept to the limit, the correction applied";
    EXPECT_EQ(field->caret(), 5);
    // The field is full again, so this letter is dropped.
    driver.type("x");
    EXPECT_EQ(field->text(), "gatos");
    field->setText("abc");
    field->nextAnswer();
    EXPECT_EQ(field->text(), "") << "without a hold the next answer starts empty";
}

TEST_F(ButtonAndFieldTest, BackKeyIsReadableWithoutFocus) {
    int backs = 0;
    auto* r = driver.world().createObject("Back")->addComponent<test::Recorder>("b");
    r->onUpdate = [&](test::Recorder& self) { backs += self.context().input().keyDown(Key::Back) ? 1 : 0; };
    driver.advanceFrames(1);
    driver.pressKey(Key::Back);
    // The extra frames would raise the count above 1 if the key were still reported as down after
    // the frame of its press.
    driver.advanceFrames(2);
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace letrario
