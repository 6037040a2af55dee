/*
 * Checks how a notification message is parsed, stored and validated, and how picture dimensions
 * are read from PNG bytes. The record tests feed text to the parser for server answers, through
 * the round trip of the stored form and to the checker for hand-made files, which all deal with
 * the same list of items. The picture tests encode small bitmaps, then alter or cut their bytes,
 * and expect a size only from a whole PNG of acceptable dimensions.
 */
#include <gtest/gtest.h>

#include "engine/Bitmap.h"
#include "engine/PngWriter.h"
#include "shell/DialogNotification.h"
#include "shell/NotificationRecord.h"

namespace letrario {
namespace {

using Items = std::vector<std::string>;

TEST(NotificationRecordTest, ServerAnswers) {
    const struct {
        const char* name;
        std::string body;
        // An empty list and nothing are different results: `[]` or a list of four items can be
        // read but holds no message, while broken JSON, an object or a nested list is no answer at
        // all.
        std::optional<Items> items;  // nothing: not an answer at all
    } cases[] = {
        {"a message", R"(["m1","5","org.x","Hola","pic",""])", Items{"m1", "5", "org.x", "Hola", "pic", ""}},
        {"five items get the picture slot", R"(["m1","5","org.x","Hola","pic"])", Items{"m1", "5", "org.x", "Hola", "pic", ""}},
        {"blanks and escapes", "[ \"m1\" , 3, \"org.x\", \"Dice \\\"hola\\\"; adi\\u00f3s\\n\", \"\" ]",
         Items{"m1", "3", "org.x", "Dice \"hola\"; adiós\n", "", ""}},
        {"the separator of the old reading inside an item", R"(["m1","5","org.x","a\",\"b","",""])",
         Items{"m1", "5", "org.x", "a\",\"b", "", ""}},
        {"no message", "[]", Items{}},
        {"four items", R"(["m1","5","org.x","Hola"])", Items{}},
        {"garbage", "<html>503</html>", std::nullopt},
        {"cut off", R"(["m1","5","org.x","Ho)", std::nullopt},
        {"an object", R"({"id":"m1"})", std::nullopt},
        {"an item that is a list", R"(["m1",["5"],"org.x","Hola",""])", std::nullopt},
        {"a fraction for a type", R"(["m1",5.5,"org.x","Hola",""])", std::nullopt},
        {"empty", "", std::nullopt},
        {"too long", "[\"" + std::string(NotificationRecord::kMaxAnswerBytes, 'a') + "\"]", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string why;
        auto items = NotificationRecord::parseAnswer(c.body, &why);
        EXPECT_EQ(items, c.items) << c.name;
        // The reason is filled in exactly when nothing is returned, so the empty list that `[]`
        // gives must leave it empty too.
        EXPECT_EQ(why.empty(), c.items.has_value()) << c.name << ": " << why;
    }
}

TEST(NotificationRecordTest, TheStoredFormKeepsEveryItemAndTheOldFormIsRead) {
    // Quotes and semicolons sit inside one item, so a store that merely joined the items with
    // semicolons would split this text in the wrong places.
    const Items awkward{"m1", "7", "org.x", "Título; con \"comillas\", y ; más: https://a.org/?q=1;2", "p", "iVBO+/="};
    EXPECT_EQ(NotificationRecord::fromStored(NotificationRecord::toStored(awkward)), awkward);
    // The old form is split at each semicolon: five separators give six items, and the two at the
    // end leave the last two empty.
    EXPECT_EQ(NotificationRecord::fromStored("m1;5;org.x;Hola;;"), (Items{"m1", "5", "org.x", "Hola", "", ""}));
    EXPECT_EQ(NotificationRecord::fromStored(""), Items{});
    EXPECT_EQ(NotificationRecord::fromStored("[damaged"), (Items{"[damaged"})) << "read as the old form: too few items";
}

TEST(NotificationRecordTest, TheMakersFileIsCheckedAsTheGameReadsIt) {
    EXPECT_TRUE(NotificationRecord::problems(NotificationRecord::messageFile("m1", 5, "org.x", "Hola", "")).empty());
    EXPECT_TRUE(NotificationRecord::problems(
                    NotificationRecord::messageFile("m1", 7, "org.x", "Novedades: https://letrario.org/n", "p"))
                    .empty());
    const struct {
        const char* name;
        std::string file;
        const char* problem;
    } cases[] = {
        {"not JSON", "hola", "not JSON"},
        {"four items", R"(["m1","5","org.x","Hola"])", "5 items"},
        {"seven items", R"(["m1","5","org.x","Hola","","",""])", "5 items"},
        {"no id", R"([" ","5","org.x","Hola",""])", "message id"},
        {"type 0", R"(["m1","0","org.x","Hola",""])", "never shown"},
        {"a type that is a word", R"(["m1","cinco","org.x","Hola",""])", "whole number"},
        {"a type beyond 7", R"(["m1","12","org.x","Hola",""])", "from 1 to 7"},
        {"no package", R"(["m1","5","","Hola",""])", "package"},
        {"no text", R"(["m1","5","org.x","",""])", "text"},
        {"a link message without its link", R"(["m1","7","org.x","Novedades",""])", "title"},
        {"a link that is no web address", R"x(["m1","7","org.x","Novedades: javascript:alert(1)",""])x", "http"},
        {"a filled picture slot", R"(["m1","3","org.x","Hola","p","iVBO"])", "picture slot"},
    };
    for (const auto& c : cases) {
        const auto problems = NotificationRecord::problems(c.file);
        ASSERT_FALSE(problems.empty()) << c.name;
        // Only the first problem is compared, so a file with several mistakes has to report the
        // expected one first.
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.name << ": " << problems[0];
    }
}

std::vector<std::uint8_t> png(int w, int h) { return PngWriter::encode(Bitmap(w, h)); }

// The width and height are read in full from the header, not their low 16 bits.
TEST(NotificationRecordTest, PictureSizesComeFromTheWholeHeader) {
    auto wide = png(300, 2);
    // The width is a big-endian number in bytes 16 to 19, so 300, which is 0x012C, puts 0x01 in
    // byte 18 and 0x2C in byte 19.
    EXPECT_EQ(wide[18], 0x01);
    EXPECT_EQ(wide[19], 0x2C);
    auto size = DialogNotification::GetImageSize(wide);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300u);
    EXPECT_EQ(size->height, 2u);

    // A header claiming 65836 pixels (0x1012C): its low half alone reads as 300.
    auto huge = wide;
    // Byte 17 counts in steps of 65536, so the width becomes 65536 + 300 = 65836 while bytes 18
    // and 19 stay as they were.
    huge[17] = 0x01;
    EXPECT_EQ(DialogNotification::ReadInt(huge, 16), 65836u);
    EXPECT_FALSE(DialogNotification::GetImageSize(huge)) << "larger than a picture the game shows";

    const auto whole = png(4, 4);
    auto noSize = png(4, 4);
    // Bytes 16 to 23 hold the width and the height, four bytes each, so this picture claims to be
    // 0 by 0.
    for (int i = 16; i < 24; ++i) noSize[i] = 0;
    const struct {
        const char* name;
        // The JPEG bytes are padded past byte 24, where the size fields of a PNG end, so their
        // length alone does not rule them out. The 20-byte cut ends after the width and before the
        // height.
        std::vector<std::uint8_t> bytes;
    } notPictures[] = {
        {"cut off", {whole.begin(), whole.end() - 5}},
        {"too short", {whole.begin(), whole.begin() + 20}},
        {"a JPEG", {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                    0,    0,    0,    0,    0, 0,    0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no size", noSize},
    };
    for (const auto& c : notPictures) EXPECT_FALSE(DialogNotification::GetImageSize(c.bytes)) << c.name;
}

}  // namespace
}  // namespace letrario
