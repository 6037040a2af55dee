/*
 * Derives a language code from the locale variables of the environment, taking the first value
 * that yields one.
 */
#include "engine/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

namespace letrario {

std::string DeviceLocale::languageOf(const std::string& localeName) {
    std::string code;
    for (char c : localeName) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "de_DE" stops at the underscore and gives "de"; "C.UTF-8" gives "c" and is refused.
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "";
    return code;
}

std::string DeviceLocale::language() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* value = std::getenv(var);
        if (value && *value) {
            std::string code = languageOf(value);
            // A value like "C" does not end the search.
            if (!code.empty()) return code;
        }
    }
    return "";
}

}  // namespace letrario
