/*
 * A table of marked-up texts is parsed and compared run by run, then the tag-free form of two
 * texts is checked.
 */
#include <gtest/gtest.h>

#include "engine/RichText.h"

namespace letrario {
namespace {

using TextRun = RichText::Run;

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    const Color red{1, 0, 0, 1};
    const Color orange = *Color::fromName("orange");
    // The alpha byte 80 is 128 of 255, about 0.502; it is worked out here because the runs are
    // compared for equality.
    const Color translucent{1, 1, 1, 0x80 / 255.0f};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // A run lists its text, size, colour and boldness, with empty braces where no tag set a value.
    // Tags may nest, as in the run that is 20 high, red and bold at once. An empty text gives no
    // runs, not one empty run.
    const Case cases[] = {
        {"plain", {{"plain", {}, {}, false}}},
        {"<b>bold</b> rest", {{"bold", {}, {}, true}, {" rest", {}, {}, false}}},
        {"a<size=60>BIG</size>b", {{"a", {}, {}, false}, {"BIG", 60.0f, {}, false}, {"b", {}, {}, false}}},
        {"<color=red>x</color>", {{"x", {}, red, false}}},
        {"<color=#ff0000>x</color>", {{"x", {}, red, false}}},
        {"<color=#FFFFFF80>x</color>", {{"x", {}, translucent, false}}},
        {"<color=orange>warn</color>", {{"warn", {}, orange, false}}},
        {"<b><color=red><size=20>all</size></color></b>", {{"all", 20.0f, red, true}}},
        {"<size=12.5>x", {{"x", 12.5f, {}, false}}},  // left open: runs to the end
        // Written as they are: unknown, malformed, or closing what is not open.
        {"<i>x</i>", {{"<i>x</i>", {}, {}, false}}},
        {"<size=big>x", {{"<size=big>x", {}, {}, false}}},
        {"<color=#12>x", {{"<color=#12>x", {}, {}, false}}},
        {"a</b>c", {{"a</b>c", {}, {}, false}}},
        {"<b>x</size></b>", {{"x</size>", {}, {}, true}}},
        {"2 < 3 > 1", {{"2 < 3 > 1", {}, {}, false}}},
        {"open <", {{"open <", {}, {}, false}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::parse(c.text), c.runs) << c.text;
}

TEST(RichTextTest, PlainDropsOnlyTheTagsThatWork) {
    EXPECT_EQ(RichText::plain("<color=orange>Hola</color> <b>mundo</b>"), "Hola mundo");
    // The unknown tag stays, just as parsing leaves it in the text.
    EXPECT_EQ(RichText::plain("<i>ñ</i>"), "<i>ñ</i>");
}

}  // namespace
}  // namespace letrario
