/*
 * Checks the mails, shared texts and notices that Util produces, and its first-time flags. The
 * fixture puts recorders in place of the opener, the toast and the clipboard, so a test calls an
 * action and then reads what would have reached the system. Several tests load a small translation
 * table of their own first, which keeps the expected wording independent of the shipped texts.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "localisation/Idioma.h"
#include "shell/Util.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

class UtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Util::openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        Util::toast = [this](const std::string& text, double) { toasts.push_back(text); };
        Util::setClipboard = [this](const std::string& text) {
            clipboard = text;
            return true;
        };
    }
    // These hooks are static and capture the fixture, so they may not outlive it.
    void TearDown() override {
        Util::openUrl = nullptr;
        Util::toast = nullptr;
        Util::setClipboard = nullptr;
    }
    test::ScopedPrefs prefs;
    std::vector<std::string> opened, toasts;
    std::string clipboard;
};

TEST_F(UtilTest, BugReportMailEncodesEveryLine) {
    Idioma::saveIdioma("fr");
    Util::SendEmail();
    ASSERT_EQ(opened.size(), 1u);
    // Only the start of the address is compared. Its body decodes to a line break, the package,
    // the language "fr", an empty line and "--- Letrario "; what follows is left open.
    const std::string expected = std::string("mailto:") + settings::support_mail +
                                 "?subject=Game%20bugs&body=%0D%0Aorg.letrario.game%0D%0Afr%0D%0A%0D%0A---%20Letrario%20";
    EXPECT_EQ(opened[0].substr(0, expected.size()), expected);
    EXPECT_EQ(opened[0].find('+'), std::string::npos) << "blanks are %20, never +";
    // Escaping works on UTF-8 bytes, so one letter can give two codes: é becomes %C3%A9.
    EXPECT_EQ(Util::MyEscapeURL("¿Qué? a&b=c"), "%C2%BFQu%C3%A9%3F%20a%26b%3Dc");
}

TEST_F(UtilTest, SharingCopiesTheTextWithEveryAppNameReplaced) {
    // The table is tab-separated: a header with the languages, then one row for each key. The name
    // stands twice in the text, so replacing just the first would fail.
    Idioma::updateTranslationsFrom("key\ten\ncompartir_punts\t#appname! I play #appname.\ncopied_to_clipboard\tCopied\n");
    Util::share();
    EXPECT_EQ(clipboard, "Letrario! I play Letrario. " + Util::getDownloadLink());
    EXPECT_EQ(toasts, std::vector<std::string>{"Copied"});
}

// Every link or mail says what happens, and what went wrong when nothing took it.
TEST_F(UtilTest, OpeningSaysWhatHappensAndFailingSaysSo) {
    Idioma::updateTranslationsFrom(
        "key\ten\nopening_mail\tOpening your mail\nopening_page\tOpening the page\n"
        "mail_failed\tNo mail: write to {address}\nlink_failed\tNo browser\n");
    const std::string noMail = std::string("No mail: write to ") + settings::support_mail;
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*action)();
        bool opens;
        std::string notice;
    } cases[] = {
        {"bug report", [] { Util::SendEmail(); }, true, "Opening your mail"},
        {"bug report, no mail program", [] { Util::SendEmail(); }, false, noMail},
        {"question report", [] { Util::reportQuestion("clue", ""); }, true, "Opening your mail"},
        {"rate", [] { Util::goToRateApp(); }, true, "Opening the page"},
        {"more games, no browser", [] { Util::goToMyAPPs(); }, false, "No browser"},
    };
    for (const auto& c : cases) {
        toasts.clear();
        // The opener keeps its own copy, since it stays installed after this round of the loop has
        // ended.
        const bool opens = c.opens;
        Util::openUrl = [this, opens](const std::string& url) {
            opened.push_back(url);
            return opens;
        };
        c.action();
        // The whole list is compared, so a failure must show its notice alone, without an
        // "opening" one before it.
        EXPECT_EQ(toasts, std::vector<std::string>{c.notice}) << c.what;
    }
    // A desktop that finds out a moment later that no program took the mail says so then.
    toasts.clear();
    // The notice depends on the address: this one belongs to a mail, so the mail text appears with
    // {address} filled in, not "No browser".
    Util::openFailed(Util::bugReportAddress(""));
    EXPECT_EQ(toasts, std::vector<std::string>{noMail});
}

TEST_F(UtilTest, AQuestionReportIsInThePlayersLanguage) {
    Idioma::updateTranslationsFrom(
        "key\tfr\nreport_subject\tSignalement d'une question\nquestion_label\tQuestion :\n"
        "previous_question_label\tQuestion précédente :\n");
    const std::string mail = Util::questionReportAddress("Animal à huit bras", "Oiseau de nuit");
    // A result of 0 from rfind means that the mail begins with this text, subject already escaped.
    EXPECT_EQ(mail.rfind(std::string("mailto:") + settings::support_mail + "?subject=" +
                             Util::MyEscapeURL("Signalement d'une question") + "&body=",
                         0),
              0u)
        << mail;
    // The two lines are escaped as one piece, which also fixes their order and the \r\n after
    // each.
    EXPECT_NE(mail.find(Util::MyEscapeURL("Question : Animal à huit bras\r\nQuestion précédente : Oiseau de nuit\r\n")),
              std::string::npos)
        << mail;
    // The first question of a game has none before it.
    EXPECT_EQ(Util::questionReportAddress("Animal", "").find(Util::MyEscapeURL("précédente")), std::string::npos);
}

TEST_F(UtilTest, FirstTimeFlags) {
    // A key that was not marked yet counts as a first time; doneFirtsTime() must get the same key
    // to end that.
    EXPECT_TRUE(Util::isFirtsTime("tutorial_rosco"));
    Util::doneFirtsTime("tutorial_rosco");
    EXPECT_FALSE(Util::isFirtsTime("tutorial_rosco"));
}

}  // namespace
}  // namespace letrario
