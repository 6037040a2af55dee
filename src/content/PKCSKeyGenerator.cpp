/*
 * Turns a pass phrase and salt into a DES key and IV, then encrypts and decrypts byte strings with
 * them in CBC mode. The constructor derives both and keeps the key schedule; Encryptor and
 * Decryptor work on copies of that state, so one call does not affect the next. A key that DES
 * rejects as weak shows up as a DecryptionError at use, not at construction.
 */
#include "content/PKCSKeyGenerator.h"

#include <algorithm>

#include <nettle/cbc.h>
#include <nettle/md5.h>

#include "content/StringUtil.h"

namespace letrario {

PKCSKeyGenerator::PKCSKeyGenerator(std::string_view keystring, const std::vector<std::uint8_t>& salt,
                                   int iterationsMd5, int segments) {
    std::vector<std::uint8_t> data(keystring.begin(), keystring.end());
    data.insert(data.end(), salt.begin(), salt.end());
    std::vector<std::uint8_t> output(16 * static_cast<size_t>(std::max(segments, 1)));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> previous{};
    for (int i = 0; i < std::max(segments, 1); ++i) {
        // The input is D for the first segment, the previous segment's result followed by D after.
        std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
        md5_ctx ctx;
        md5_init(&ctx);
        if (i > 0) md5_update(&ctx, previous.size(), previous.data());
        md5_update(&ctx, data.size(), data.data());
        md5_digest(&ctx, digest.size(), digest.data());
        // The digest above is iteration one, so a count of 3 hashes twice more here.
        for (int round = 1; round < iterationsMd5; ++round) {
            md5_init(&ctx);
            md5_update(&ctx, digest.size(), digest.data());
            md5_digest(&ctx, digest.size(), digest.data());
        }
        std::copy(digest.begin(), digest.end(), output.begin() + 16 * i);
        previous = digest;
    }
    // Key and IV are bytes 0-7 and 8-15 of the first segment.
    std::copy(output.begin(), output.begin() + 8, key_.begin());
    std::copy(output.begin() + 8, output.begin() + 16, iv_.begin());
    weakKey_ = des_set_key(&cipher_, key_.data()) == 0;
}

namespace {
constexpr const char* kWeakKey = "the question key is a weak DES key; choose another pass phrase or salt";
}  // namespace

std::vector<std::uint8_t> PKCSKeyGenerator::Encryptor(const std::vector<std::uint8_t>& clear) const {
    if (weakKey_) throw DecryptionError(kWeakKey);
    des_ctx ctx = cipher_;
    std::vector<std::uint8_t> padded = clear;
    // The pad is 1 to 8 bytes, each holding the pad length: 13 bytes gain three 3s, and 16 bytes
    // gain a whole block of 8s, so there is a pad to remove.
    std::uint8_t pad = static_cast<std::uint8_t>(DES_BLOCK_SIZE - clear.size() % DES_BLOCK_SIZE);
    padded.insert(padded.end(), pad, pad);
    std::vector<std::uint8_t> out(padded.size());
    // CBC overwrites the IV it is given, so it gets a copy.
    std::array<std::uint8_t, 8> iv = iv_;
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), padded.size(),
                out.data(), padded.data());
    return out;
}

std::vector<std::uint8_t> PKCSKeyGenerator::Decryptor(const std::vector<std::uint8_t>& cipher) const {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        throw DecryptionError("stored text has " + std::to_string(cipher.size()) +
                              " bytes, not a whole number of 8-byte blocks");
    }
    if (weakKey_) throw DecryptionError(kWeakKey);
    des_ctx ctx = cipher_;
    std::vector<std::uint8_t> out(cipher.size());
    std::array<std::uint8_t, 8> iv = iv_;
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(), cipher.size(),
                out.data(), cipher.data());
    std::uint8_t pad = out.back();
    // The range check comes first: it keeps out.size() - pad from wrapping below zero in the loop.
    if (pad < 1 || pad > DES_BLOCK_SIZE) throw DecryptionError("stored text has bad padding (wrong key or damaged text)");
    for (size_t i = out.size() - pad; i < out.size(); ++i) {
        if (out[i] != pad) throw DecryptionError("stored text has bad padding (wrong key or damaged text)");
    }
    out.resize(out.size() - pad);
    return out;
}

}  // namespace letrario
