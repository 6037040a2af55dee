// The language the device (the desktop session) is set to, as a two-letter code.
#pragma once
#include <string>

namespace letrario {

class DeviceLocale {
public:
    // From LC_ALL, LC_MESSAGES, LANG or LANGUAGE, in that order ("de_DE.UTF-8" gives "de");
    // "" when none is set or the value names no language ("C", "POSIX").
    static std::string language();
    // The two-letter code of a locale name; "" when it names no language.
    static std::string languageOf(const std::string& localeName);
};

}  // namespace letrario
