// The interface language: one code in the settings store that every language-dependent lookup reads.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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

    // --- translations -------------------------------------------------------------
    static constexpr const char* stringName = "string";
    // Where the resource "string" (localisation/string.tsv) is read from.
    static void setResourcesFolder(const std::filesystem::path& folder);
    // Loads the current language's column of the resource into the dictionary (which is
    // never emptied), then shows the Spanish-only mode entries only in Spanish.
    static void updateTranslations();
    // Loads from a text instead of the resource (what the resource file holds).
    static void updateTranslationsFrom(const std::string& text);
    // The text of a tag in the current language; the tag itself when it has none.
    static std::string getText(const std::string& tag);
    static std::string getTextUp(const std::string& tag);
    // A word in the quotation marks of the current language (« A », „A“, “A”...).
    static std::string quoted(const std::string& text);
    // Stores the code, reloads the table and refreshes the screen's texts.
    static void changeLanguageStatic(const std::string& lang);

    // The main menu's Letra and Escalera entries: called with true to show them, false to hide
    // them; answers false when they are gone (the hook is then dropped).
    static inline std::function<bool(bool)> spanishOnlyEntries;
    // Refreshes every translated widget of the current screen (set by the engine side).
    static inline std::function<void()> refreshScreenTexts;
    static const std::map<std::string, std::string>& translations();

private:
    static void applyModeEntries();
};

}  // namespace letrario
