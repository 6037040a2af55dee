/*
 * Checks Base64 in both directions on short texts, including each padding length and bytes outside
 * ASCII, then checks that malformed text yields no value instead of a partial result.
 */
#include <gtest/gtest.h>

#include "util/Base64.h"

namespace letrario {
namespace {

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64Test, KnownTextsBothWays) {
    const struct {
        std::string plain, coded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
                 {std::string("\x89PNG\r\n\x1a\n", 8), "iVBORw0KGgo="}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(bytes(c.plain)), c.coded) << c.coded;
        auto decoded = Base64::decode(c.coded);
        ASSERT_TRUE(decoded) << c.coded;
        EXPECT_EQ(*decoded, bytes(c.plain)) << c.coded;
    }
    EXPECT_EQ(*Base64::decode("Zm9v\nYmFy\r\n"), bytes("foobar")) << "line ends between groups";
}

TEST(Base64Test, WhatIsNotBase64) {
    // Padding may only end the text: "Zg==Zm8=" is refused although each half would decode alone.
    // "Zm9" fails because its group is incomplete.
    for (const char* text : {"Zm9", "Zm9v!", "Z===", "Zg==Zm8=", "Zm=v", "=Zm9", "Zm9v YmF"}) {
        EXPECT_FALSE(Base64::decode(text)) << text;
    }
}

}  // namespace
}  // namespace letrario
