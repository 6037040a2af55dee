/*
 * Checks the key derivation, the encrypted form of stored texts and the capital put on a first
 * letter. Fixed reference values pin the exact bytes, round trips cover texts of many lengths, and
 * spoiled inputs must raise DecryptionError.
 */
#include <gtest/gtest.h>

#include "content/PKCSKeyGenerator.h"
#include "content/StringUtil.h"

namespace letrario {
namespace {

// Writes the high half of a byte first and keeps leading zeros: the byte 12 becomes 0c.
std::string hex(const std::array<std::uint8_t, 8>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Reference values computed independently (Python's hashlib and the openssl command line).
TEST(KeyDerivationTest, MatchesPbkdf1WithMd5) {
    PKCSKeyGenerator gen("clave secreta", {1, 2, 3, 4, 5, 6, 7, 8}, 5, 2);
    EXPECT_EQ(hex(gen.Key()), "950cec61a2fadd86");
    EXPECT_EQ(hex(gen.IV()), "fe7666c624f9388d");
}

// In UTF-8 the text takes 12 bytes, as á needs two; padded to 16, it becomes 24 Base64 characters.
TEST(StoredTextTest, EncryptsAsTheReferenceCipherDoes) {
    EXPECT_EQ(StringUtil::EncryptUsernamePassword("árbol#arbre"), "om8qNI60o67D27f1iMpXlX==");
    EXPECT_EQ(StringUtil::DecryptUsernamePassword("om8qNI60o67D27f1iMpXlX=="), "árbol#arbre");
}

TEST(StoredTextTest, RoundTripsEveryLength) {
    // Lengths around the block size decide the padding; multi-byte letters included.
    const char* texts[] = {"a", "ñ", "perro", "1234567", "12345678", "123456789", "coche#auto#automóvil",
                           "Я люблю слова", "Un animal de la sabana africana, de cuello muy largo."};
    for (const char* t : texts) {
        std::string stored = StringUtil::EncryptUsernamePassword(t);
        EXPECT_NE(stored, t);
        EXPECT_EQ(StringUtil::DecryptUsernamePassword(stored), t);
    }
    EXPECT_EQ(StringUtil::EncryptUsernamePassword(""), "");
    EXPECT_EQ(StringUtil::DecryptUsernamePassword(""), "");
}

TEST(StoredTextTest, DamagedTextsRaiseATypedError) {
    std::string good = StringUtil::EncryptUsernamePassword("perro");
    std::string flipped = good;
    // Swaps one Base64 letter for another, so alphabet and length stay valid and only the
    // decrypted content is wrong.
    flipped[2] = flipped[2] == 'A' ? 'B' : 'A';
    // The fragment tells which check refused the text. The encrypted perro is one block of 8 bytes
    // in 12 characters; without the last four, 6 bytes remain, not a whole block.
    const std::pair<std::string, const char*> damaged[] = {
        {"not base64!", "not valid Base64"},
        {"AAAA", "whole number"},                  // 3 bytes
        {"AAAAAAAAAAA=", "padding"},               // one zero block decrypts to garbage
        {good.substr(0, good.size() - 4), "whole number"},
        {"AAAAAAAAAAAAAAAAAAAAAA==", "padding"},   // 16 zero bytes decrypt to garbage
        {flipped, ""},
    };
    for (const auto& [text, fragment] : damaged) {
        // Only DecryptionError is caught, so another exception type would fail the test.
        try {
            StringUtil::DecryptUsernamePassword(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const DecryptionError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << text << ": " << e.what();
        }
    }
}

TEST(StringUtilTest, FirstCapital) {
    EXPECT_EQ(StringUtil::firtsCapital(""), "");
    // á takes two bytes, so the whole character has to be replaced, not the first byte.
    EXPECT_EQ(StringUtil::firtsCapital("árbol grande"), "Árbol grande");
    EXPECT_EQ(StringUtil::firtsCapital("ya Grande"), "Ya Grande");
}

}  // namespace
}  // namespace letrario
