// The translation table: any text is read as the table's file, in each interface language; a
// tag answers its text (with <br> as line breaks), or itself when its text is blank.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Prefs.h"
#include "localisation/Idioma.h"
#include "util/TextUtil.h"

using namespace letrario;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const languages[] = {"es", "en", "fr", "pt", "it", "de", "ca", "hu", "ru", "EN", "xx"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    Prefs::setString(Idioma::IDIOMA, languages[size % std::size(languages)]);
    Idioma::updateTranslationsFrom(text);
    for (const auto& [tag, shown] : Idioma::translations()) {
        const std::string expected = TextUtil::trim(shown).empty() ? tag : TextUtil::replaceAll(shown, "<br>", "\n");
        fuzz::require(Idioma::getText(tag) == expected, "a tag answers its own text");
        (void)Idioma::getTextUp(tag);
    }
    return 0;
}
