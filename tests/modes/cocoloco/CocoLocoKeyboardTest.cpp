#include <gtest/gtest.h>

#include <set>

#include "content/QuestionSources.h"
#include "modes/cocoloco/CocoLocoTestSupport.h"

namespace letrario {
namespace {

using test::CocoGame;

bool isLetter(const std::string& c) { return utf8::toUpper(c) != c || utf8::toLower(c) != c; }

// Every letter that a word the game can draw (a main answer of at most 11 characters) holds,
// once folded as the answer judge folds it, has a key on its language's keyboard.
TEST(CocoLocoKeyboardTest, EveryLetterOfTheShippedWordsHasAKey) {
    const struct {
        const char* language;
        const char* content;
        const char* rows;      // the keyboard as the player sees it
        std::set<std::string> shownFromTheStart;  // loan letters an English keyboard leaves out
    } cases[] = {
        {"es", "ES", "QWERTYUIOP ASDFGHJKLÑ ZXCVBNM", {}},
        {"fr", "FR", "AZERTYUIOP QSDFGHJKLM WXCVBNÇŒ", {}},
        {"en", "EN", "QWERTYUIOP ASDFGHJKL ZXCVBNM", {"ñ"}},
        {"de", "EN", "QWERTZUIOP ASDFGHJKL YXCVBNM", {"ñ"}},
        {"ca", "ES", "QWERTYUIOP ASDFGHJKLÑÇ ZXCVBNM", {}},
    };
    CocoGame g;
    for (const auto& c : cases) {
        g.setLanguage(c.language);
        g.openGame(1);
        std::string rows;
        for (size_t r = 0; GameObject* row = g.driver.find("Canvas/Keyboard/Row" + std::to_string(r + 1)); ++r) {
            if (!rows.empty()) rows += ' ';
            for (const auto& key : row->children()) rows += key->name().substr(3);
        }
        EXPECT_EQ(rows, c.rows) << c.language;

        const auto loaded = QuestionSources::loadFolder(test::cocoResources() / "questions" / c.content, c.content);
        ASSERT_FALSE(loaded.rows.empty()) << c.content;
        std::set<std::string> missing;
        for (const auto& row : loaded.rows) {
            const std::string word = row.answer.substr(0, row.answer.find('#'));
            if (utf8::length(word) > 11) continue;
            for (char32_t ch : utf8::decode(word)) {
                const std::string k = bl_KeyboardManager::keyForm(utf8::encode(ch));
                if (!isLetter(k) || g.key(k) || c.shownFromTheStart.count(k)) continue;
                missing.insert(k + " (" + word + ")");
            }
        }
        std::string list;
        for (const auto& m : missing) list += " " + m;
        EXPECT_TRUE(missing.empty()) << c.content << " words hold letters without a key:" << list;
    }
}

}  // namespace
}  // namespace letrario
