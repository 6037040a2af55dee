/*
 * Converts question texts between clear UTF-8 and their stored form, which is encrypted bytes
 * written as Base64. Decrypting undoes Base64, then the cipher, then checks the encoding;
 * encrypting runs the cipher and then Base64. Both directions share one lazily built key
 * generator, so a text can be read back only under the settings that stored it.
 */
#include "content/StringUtil.h"

#include <vector>

#include <nettle/base64.h>

#include "BuildConfig.h"
#include "content/PKCSKeyGenerator.h"
#include "engine/Utf8.h"

namespace letrario {
namespace {

constexpr int kIterations = 20;
constexpr int kSegments = 1;

// The key depends only on the build's pass phrase and salt, so it is derived once.
const PKCSKeyGenerator& generator() {
    static const PKCSKeyGenerator gen(
        build::kQuestionPassPhrase,
        std::vector<std::uint8_t>(build::kQuestionSalt.begin(), build::kQuestionSalt.end()), kIterations, kSegments);
    return gen;
}

std::vector<std::uint8_t> decodeBase64(std::string_view text) {
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // Sized for the longest possible result, then cut to what was decoded: 8 characters ending in
    // "==" get a 7-byte buffer but yield 4 bytes.
    std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(text.size()) + 1);
    size_t produced = out.size();
    if (!base64_decode_update(&ctx, &produced, out.data(), text.size(), text.data()) || !base64_decode_final(&ctx)) {
        throw DecryptionError("stored text is not valid Base64: '" + std::string(text.substr(0, 40)) + "'");
    }
    out.resize(produced);
    return out;
}

std::string encodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

}  // namespace

std::string StringUtil::DecryptUsernamePassword(std::string_view cipherText) {
    if (cipherText.empty()) return std::string();
    std::vector<std::uint8_t> clear = generator().Decryptor(decodeBase64(cipherText));
    std::string text(clear.begin(), clear.end());
    // A wrong key can by chance leave acceptable padding, so the bytes are also checked as UTF-8.
    if (!utf8::isValid(text)) throw DecryptionError("stored text does not decrypt to UTF-8 (wrong key or damaged text)");
    return text;
}

std::string StringUtil::EncryptUsernamePassword(std::string_view clearText) {
    if (clearText.empty()) return std::string();
    return encodeBase64(generator().Encryptor(std::vector<std::uint8_t>(clearText.begin(), clearText.end())));
}

std::string StringUtil::firtsCapital(std::string_view text) {
    if (text.empty()) return std::string();
    std::u32string t = utf8::decode(text);
    // Works on code points, because a letter such as "ñ" takes two bytes in UTF-8.
    t[0] = utf8::toUpper(t[0]);
    return utf8::encode(t);
}

}  // namespace letrario
