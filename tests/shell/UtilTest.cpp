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
    const std::string expected = std::string("mailto:") + settings::support_mail +
                                 "?subject=Game%20bugs&body=%0D%0Aorg.letrario.game%0D%0Afr%0D%0A%0D%0A---%20Letrario%20";
    EXPECT_EQ(opened[0].substr(0, expected.size()), expected);
    EXPECT_EQ(opened[0].find('+'), std::string::npos) << "blanks are %20, never +";
    EXPECT_EQ(Util::MyEscapeURL("¿Qué? a&b=c"), "%C2%BFQu%C3%A9%3F%20a%26b%3Dc");
}

TEST_F(UtilTest, SharingCopiesTheTextWithEveryAppNameReplaced) {
    Idioma::updateTranslationsFrom("key\ten\ncompartir_punts\t#appname! I play #appname.\ncopied_to_clipboard\tCopied\n");
    Util::share();
    EXPECT_EQ(clipboard, "Letrario! I play Letrario. " + Util::getDownloadLink());
    EXPECT_EQ(toasts, std::vector<std::string>{"Copied"});
}

TEST_F(UtilTest, FirstTimeFlags) {
    EXPECT_TRUE(Util::isFirtsTime("tutorial_rosco"));
    Util::doneFirtsTime("tutorial_rosco");
    EXPECT_FALSE(Util::isFirtsTime("tutorial_rosco"));
}

}  // namespace
}  // namespace letrario
