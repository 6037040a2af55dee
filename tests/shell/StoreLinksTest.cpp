/*
 * Checks which address Util builds for a store page on each platform, and what happens when it is
 * opened. The fixture replaces Util's opener and toast with recorders, so no browser or store is
 * started and each test reads the attempts, in order, from opened and the notices from toasts. A
 * refused market: address is followed by its web page; when that is refused too, the player gets a
 * failure notice.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "localisation/Idioma.h"
#include "shell/Util.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A desktop opener: no store app takes market: addresses, the browser takes the rest.
class StoreLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Util::openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return url.rfind("market:", 0) != 0;
        };
        Util::toast = [this](const std::string& text, double) { toasts.push_back(text); };
        // Android is the platform whose addresses begin with market:, which the fallback tests
        // need.
        Util::platform = Util::Platform::Android;
    }
    // The hooks are static and hold this fixture's pointer, so they must be cleared before it is
    // destroyed; the platform is reset for the same reason, as it would leak into later tests.
    void TearDown() override {
        Util::openUrl = nullptr;
        Util::toast = nullptr;
        Util::platform = Util::Platform::Desktop;
    }
    test::ScopedPrefs prefs;
    std::vector<std::string> opened, toasts;
};

TEST_F(StoreLinksTest, TheRatePageOfEachPlatform) {
    // The game's own package and a foreign one are tried on each platform. On the iPhone the own
    // package is swapped for appstore_id, while a foreign name goes behind the prefix unchanged.
    const struct {
        Util::Platform platform;
        std::string pakage;
        std::string rate;
    } cases[] = {
        {Util::Platform::Android, "org.letrario.game", "market://details?id=org.letrario.game"},
        {Util::Platform::Android, "com.other.app", "market://details?id=com.other.app"},
        {Util::Platform::IPhone, "org.letrario.game", std::string(settings::appstore_app_prefix) + settings::appstore_id},
        {Util::Platform::IPhone, "com.other.app", std::string(settings::appstore_app_prefix) + "com.other.app"},
        // A desktop has no store: the game's own web page.
        {Util::Platform::Desktop, "org.letrario.game", settings::game_web_page},
        // Another app named by a message: its store's web page.
        {Util::Platform::Desktop, "com.other.app", std::string(settings::playstore_web_prefix) + "com.other.app"},
    };
    for (const auto& c : cases) {
        Util::platform = c.platform;
        EXPECT_EQ(Util::rateAppAddress(c.pakage), c.rate) << c.pakage;
    }
    EXPECT_EQ(Util::webAddressFor("market://details?id=org.letrario.game"),
              std::string(settings::playstore_web_prefix) + "org.letrario.game");
    EXPECT_EQ(Util::webAddressFor("https://x.org"), "https://x.org") << "a web address stays as it is";
}

TEST_F(StoreLinksTest, StorePagesOfPackagesFallBackToTheirWebPage) {
    const std::string web = settings::playstore_web_prefix;
    const struct {
        const char* pakage;
        const char* market;
        std::string fallback;
    } cases[] = {
        {"org.letrario.game", "market://details?id=org.letrario.game", web + "org.letrario.game"},
        {"com.example.other_app", "market://details?id=com.example.other_app", web + "com.example.other_app"},
        {"es.juego2.Palabras", "market://details?id=es.juego2.Palabras", web + "es.juego2.Palabras"},
        // Whatever a notification names is escaped before it reaches the browser.
        {"com.evil&x=1", "market://details?id=com.evil&x=1", web + "com.evil%26x%3D1"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below proves exactly two attempts, the store
        // first. toasts keeps growing, which is why only its last entry is compared.
        opened.clear();
        Util::goToRateApp(c.pakage);
        EXPECT_EQ(opened, (std::vector<std::string>{c.market, c.fallback})) << c.pakage;
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), Idioma::getText("opening_page")) << "the player sees that something happens";
    }
}

TEST_F(StoreLinksTest, TheMakersAppsAreASearchByPublisher) {
    Util::goToMyAPPs();
    const std::string market = std::string("market://search?q=pub:") + settings::publisher_search;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], market);
    // The colon of "pub:" is escaped in the web search, while publisher_search reads the same in
    // both addresses.
    EXPECT_EQ(opened[1], std::string(settings::playstore_search_web_prefix) + "pub%3A" + settings::publisher_search);

    Util::platform = Util::Platform::Desktop;
    EXPECT_EQ(Util::myAppsAddress(), settings::game_web_page);
    Util::platform = Util::Platform::IPhone;
    EXPECT_EQ(Util::myAppsAddress(), settings::appstore_developer_page);
}

TEST_F(StoreLinksTest, NothingToOpenALinkWithShowsANotice) {
    // Refuses web addresses too, unlike the opener of SetUp.
    Util::openUrl = [this](const std::string& url) {
        opened.push_back(url);
        return false;
    };
    Util::goToRateApp();
    EXPECT_EQ(opened.size(), 2u) << "the store address, then its web page";
    // Two refused addresses give a single notice, and "opening_page" is not shown at all.
    EXPECT_EQ(toasts, std::vector<std::string>{Idioma::getText("link_failed")});
    Util::goToQuiraWeb();
    EXPECT_EQ(toasts.size(), 2u) << "a web page that cannot be opened says so too";
}

}  // namespace
}  // namespace letrario
