// Text helpers of the question store: decryption and encryption of stored texts, first capital.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace letrario {

// A stored question text that cannot be turned back into clear text.
class DecryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StringUtil {
public:
    // Clear text of a stored text; an empty text is returned as it is.
    // Throws DecryptionError for text that is not Base64, not whole DES blocks,
    // badly padded or not UTF-8 once decrypted.
    static std::string DecryptUsernamePassword(std::string_view cipherText);
    // Stored form of a clear text (the inverse of DecryptUsernamePassword); empty stays empty.
    static std::string EncryptUsernamePassword(std::string_view clearText);
    // The text with its first character in upper case.
    static std::string firtsCapital(std::string_view text);
};

}  // namespace letrario
