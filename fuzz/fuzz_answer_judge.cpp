// The answer judge: an answer (alternatives joined by '#') and a typed text, split at the first
// line break of the input. The judge never fails, its normal form is stable, every alternative
// typed as written is accepted, and the alternative it names is one of the answer's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "content/Voltamot.h"
#include "engine/Utf8.h"
#include "util/TextUtil.h"

using namespace letrario;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view answer = input.substr(0, cut);
    const std::string_view typed = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    const std::string normal = Voltamot::clearTextStatic(typed);
    fuzz::require(utf8::isValid(normal), "the normal form is UTF-8");
    fuzz::require(Voltamot::clearTextStatic(normal) == normal, "the normal form of a normal form is itself");
    (void)Voltamot::esCorrectClear(answer, typed);
    (void)Voltamot::isShortAlternative(typed);

    const std::string named = Voltamot::paraulaUnicaClear(answer, typed);
    if (!utf8::isValid(answer)) return 0;
    bool isOne = named == answer;
    for (const std::string& alternative : TextUtil::split(std::string(answer), Voltamot::SEPERADOR_PARAULES)) {
        isOne = isOne || named == TextUtil::trim(alternative);
        if (!Voltamot::clearTextStatic(alternative).empty()) {
            fuzz::require(Voltamot::esCorrectClear(answer, alternative), "an alternative typed as written is accepted");
        }
    }
    fuzz::require(isOne, "the named alternative is one of the answer's");
    return 0;
}
