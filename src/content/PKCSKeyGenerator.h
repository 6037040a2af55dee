// Derives the DES key and IV of the question texts from a pass phrase and salt (PBKDF1 with MD5).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nettle/des.h>

namespace letrario {

class PKCSKeyGenerator {
public:
    PKCSKeyGenerator(std::string_view keystring, const std::vector<std::uint8_t>& salt, int iterationsMd5, int segments);

    const std::array<std::uint8_t, 8>& Key() const { return key_; }
    const std::array<std::uint8_t, 8>& IV() const { return iv_; }

    // DES-CBC with PKCS#7 padding under Key and IV. Decrypt throws DecryptionError
    // on a length that is not a whole number of blocks or on bad padding.
    std::vector<std::uint8_t> Encryptor(const std::vector<std::uint8_t>& clear) const;
    std::vector<std::uint8_t> Decryptor(const std::vector<std::uint8_t>& cipher) const;

private:
    std::array<std::uint8_t, 8> key_{};
    std::array<std::uint8_t, 8> iv_{};
    des_ctx cipher_{};  // the key schedule, made once
    bool weakKey_ = false;
};

}  // namespace letrario
