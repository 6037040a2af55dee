/*
 * Runs a table of addresses through a recording opener and checks, for each row, the answer of
 * open(), the number of recorded addresses and the presence of a refusal in the log. The opener
 * and the log capture are made anew for each row, so one address cannot change the counts of the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/UrlOpener.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

TEST(UrlOpenerTest, OpensOnlyWebMailAndStoreAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The row with a NUL gives its length because a string built from the bare pointer would end
    // at the NUL and become an acceptable address. The 26 characters are the 25 up to the last
    // slash and the NUL itself.
    const Case cases[] = {
        {"https://letrario.example/about", true},
        {"http://letrario.example", true},
        {"HTTPS://LETRARIO.EXAMPLE", true},
        {"mailto:help@letrario.example?subject=Game%20bugs&body=x%0D%0A", true},
        {"market://details?id=org.letrario.game", true},
        {"market://search?q=pub:Letrario", true},
        {"", false},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"tel:123", false},
        {"https:letrario.example", false},
        {"ftp://letrario.example", false},
        {" https://letrario.example", false},
        {"https://letrario.example/a b", false},
        {"https://letrario.example/\ta", false},
        {"https://letrario.example/\na", false},
        {std::string("https://letrario.example/\0a", 26), false},
        {"https://letrario.example/\x7f", false},
        {"https://letrario.example/\xc2\xa0", false},  // no-break space
        {"https://letrario.example/\xff", false},      // not UTF-8
        {"https://letrario.example/ñ", true},
    };
    for (const auto& c : cases) {
        RecordingUrlOpener opener;
        test::CapturedLogs logs;
        EXPECT_EQ(opener.open(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.opened().size(), c.opens ? 1u : 0u) << c.url;
        // Every refusal leaves a line saying why; no control byte reaches the log.
        EXPECT_EQ(logs.contains("url opener refused"), !c.opens) << c.url;
        for (const auto& line : logs.lines()) {
            // Bytes are read as unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be
            // negative and count as below 0x20.
            for (unsigned char ch : line) EXPECT_FALSE(ch < 0x20 || ch == 0x7f) << c.url;
        }
    }
}

}  // namespace
}  // namespace letrario
