// The stored question texts: any text either decrypts to UTF-8 or is refused with
// DecryptionError; and any clear text comes back from its stored form unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "content/StringUtil.h"
#include "engine/Utf8.h"

using namespace letrario;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string clear = StringUtil::DecryptUsernamePassword(text);
        fuzz::require(utf8::isValid(clear), "a decrypted text is UTF-8");
    } catch (const DecryptionError&) {
        // Refused, as a damaged stored text must be.
    }
    if (utf8::isValid(text)) {
        const std::string stored = StringUtil::EncryptUsernamePassword(text);
        fuzz::require(StringUtil::DecryptUsernamePassword(stored) == text, "a stored text decrypts to itself");
        (void)StringUtil::firtsCapital(text);
    }
    return 0;
}
