// The interface language: one code in the settings store that every language-dependent lookup reads.
#pragma once
#include <string>

namespace letrario {

class Idioma {
public:
    static constexpr const char* SPANISH = "es";
    static constexpr const char* ENGLISH = "en";
    static constexpr const char* FRENCH = "fr";
    static constexpr const char* PORTUGUESE = "pt";
    static constexpr const char* ITALIAN = "it";
    static constexpr const char* GERMAN = "de";
    static constexpr const char* CATALAN = "ca";
    static constexpr const char* HUNGARY = "hu";
    static constexpr const char* RUSSIAN = "ru";
    static constexpr const char* DUTCH = "nl";
    static constexpr const char* IDIOMA = "IDIOMA";

    // The stored code; "en" when none is stored.
    static std::string getIdioma();
    static bool isSavedIdioma();
    static void saveIdioma(const std::string& idioma);
    // First-run choice from the device language: English gives "en", French "fr", anything else "es".
    static void saveIdioma();
    static std::string codeForDeviceLanguage(const std::string& deviceLanguage);
};

}  // namespace letrario
