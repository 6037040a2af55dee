/*
 * Stores the interface language code in the preferences and keeps a dictionary from tags to texts,
 * filled from one column of a tab-separated table. Saving a code reloads the dictionary at once,
 * and getText loads it on demand while it is still empty. The resources folder has to be set
 * before the first load, because the table's path is built from it. Each load, even one that finds
 * no file, ends by updating the Spanish-only menu entries.
 */
#include "localisation/Idioma.h"

#include <fstream>
#include <sstream>

#include "engine/DeviceLocale.h"
#include "engine/Logs.h"
#include "engine/Prefs.h"
#include "engine/Utf8.h"
#include "util/TextUtil.h"

namespace letrario {

std::string Idioma::getIdioma() { return Prefs::getString(IDIOMA, ENGLISH); }

bool Idioma::isSavedIdioma() { return Prefs::hasKey(IDIOMA); }

void Idioma::saveIdioma(const std::string& idioma) {
    Prefs::setString(IDIOMA, idioma);
    // The reload comes after the store because it picks its column by the code that getIdioma
    // reads back.
    updateTranslations();
}

std::string Idioma::codeForDeviceLanguage(const std::string& deviceLanguage) {
    if (deviceLanguage == ENGLISH) return ENGLISH;
    if (deviceLanguage == FRENCH) return FRENCH;
    return SPANISH;
}

void Idioma::saveIdioma() { saveIdioma(codeForDeviceLanguage(DeviceLocale::language())); }

}  // namespace letrario

namespace letrario {
namespace {

// Built on the first call, so it is ready whatever the order in which static objects of different
// files are initialised.
std::map<std::string, std::string>& dictionary() {
    static std::map<std::string, std::string> d;
    return d;
}

std::filesystem::path& resourcesFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Splits at line feeds, carriage returns or both.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(current);
            current.clear();
            // Skips the line feed of a CR LF pair, so "a\r\nb" gives two lines and not three with
            // an empty one between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // Text that ends with a line break adds no empty last line.
    if (!current.empty()) out.push_back(current);
    return out;
}

}  // namespace

void Idioma::setResourcesFolder(const std::filesystem::path& folder) { resourcesFolder() = folder; }

const std::map<std::string, std::string>& Idioma::translations() { return dictionary(); }

void Idioma::updateTranslations() {
    std::filesystem::path file = resourcesFolder() / "localisation" / (std::string(stringName) + ".tsv");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // While the dictionary is empty getText tries the load again on each call, so the message
        // is limited to one per run.
        static bool logged = false;
        if (!logged) Logs::device("translations: " + file.string() + " is missing; texts show their tags");
        logged = true;
        applyModeEntries();
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    updateTranslationsFrom(text.str());
}

void Idioma::updateTranslationsFrom(const std::string& text) {
    auto all = lines(text);
    if (!all.empty()) {
        std::string header = all.front();
        if (header.starts_with("\xEF\xBB\xBF")) header.erase(0, 3);
        auto headerCells = TextUtil::split(header, '\t');
        std::string code = utf8::toLower(getIdioma());
        size_t column = 1;
        bool found = false;
        // Cell 0 heads the tags, so the search starts at 1. With the header cells tag, es, en and
        // the code "en", column becomes 2; without a match it stays 1.
        for (size_t k = 1; k < headerCells.size(); ++k) {
            if (utf8::toLower(TextUtil::trim(headerCells[k])) == code) {
                column = k;
                found = true;
                break;
            }
        }
        if (!found) Logs::warn("translations: no column for '" + code + "'; using the first language column");
        int ragged = 0;
        for (size_t i = 1; i < all.size(); ++i) {
            auto row = TextUtil::split(all[i], '\t');
            // With column 2 a row needs at least three cells. A shorter row leaves whatever text
            // an earlier load gave its tag, and is counted unless it is blank.
            if (row.size() > column) {
                dictionary()[TextUtil::trim(row[0])] = row[column];
            } else if (!TextUtil::trim(all[i]).empty()) {
                ++ragged;
            }
        }
        if (ragged > 0) {
            Logs::warn("translations: " + std::to_string(ragged) + " lines have no text for '" + code + "'");
        }
    }
    applyModeEntries();
}

void Idioma::applyModeEntries() {
    if (!spanishOnlyEntries) return;
    // Once the hook answers false it is emptied, and later loads skip it until a new one is
    // installed.
    if (!spanishOnlyEntries(getIdioma() == SPANISH)) spanishOnlyEntries = nullptr;
}

std::string Idioma::getText(const std::string& tag) {
    if (dictionary().empty()) updateTranslations();
    auto it = dictionary().find(tag);
    // A text of blanks counts as missing, so the tag shows instead. Both branches name existing
    // strings, so the reference binds without a copy.
    const std::string& text = it != dictionary().end() && !TextUtil::trim(it->second).empty() ? it->second : tag;
    return TextUtil::replaceAll(text, "<br>", "\n");
}

std::string Idioma::getTextUp(const std::string& tag) { return utf8::toUpper(getText(tag)); }

std::string Idioma::quoted(const std::string& text) {
    const std::string marks = getText("quoted");
    const size_t at = marks.find("{n}");
    if (at == std::string::npos) return "\"" + text + "\"";  // a table without the tag
    // The 3 is the length of {n}: marks of «{n}» around A give «A».
    return marks.substr(0, at) + text + marks.substr(at + 3);
}

void Idioma::changeLanguageStatic(const std::string& lang) {
    saveIdioma(lang);
    // The widgets are refreshed last, since they read the dictionary that the save has just
    // reloaded.
    if (refreshScreenTexts) refreshScreenTexts();
}

}  // namespace letrario
