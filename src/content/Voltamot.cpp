#include "content/Voltamot.h"

#include <algorithm>
#include <vector>

#include "content/GameControlPrefs.h"
#include "content/StringUtil.h"
#include "engine/Logs.h"
#include "engine/Utf8.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

char32_t foldVowel(char32_t c) {
    switch (c) {
        case U'à': case U'á': case U'ä': case U'â': return U'a';
        case U'è': case U'é': case U'ë': case U'ê': return U'e';
        case U'ì': case U'í': case U'ï': case U'î': return U'i';
        case U'ò': case U'ó': case U'ö': case U'ô': return U'o';
        case U'ù': case U'ú': case U'ü': case U'û': return U'u';
        default: return c;
    }
}

bool startsWith(const std::u32string& text, const std::u32string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

std::vector<std::u32string> splitAlternatives(const std::u32string& answer) {
    std::vector<std::u32string> parts;
    std::u32string current;
    for (char32_t c : answer) {
        if (c == static_cast<char32_t>(Voltamot::SEPERADOR_PARAULES)) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// The text an alternative must be begun with: its normalised form without its
// last letter (the length counted before normalisation, blanks included).
// An empty alternative (a stray '#') gives nothing to match, so it never accepts.
bool alternativeMatches(const std::u32string& alternative, const std::u32string& typed) {
    std::u32string normal = Voltamot::clearTextStatic32(alternative);
    if (normal.empty()) return false;
    size_t cut = alternative.size() - 1;
    if (normal.size() > cut) normal.resize(cut);
    return startsWith(typed, normal);
}

}  // namespace

std::u32string Voltamot::clearTextStatic32(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) out += foldVowel(utf8::toLower(c));
    size_t b = 0, e = out.size();
    while (b < e && utf8::isSpace(out[b])) ++b;
    while (e > b && utf8::isSpace(out[e - 1])) --e;
    return out.substr(b, e - b);
}

std::string Voltamot::clearTextStatic(std::string_view text) { return utf8::encode(clearTextStatic32(utf8::decode(text))); }

std::string Voltamot::getDecode(std::string_view txt) const { return StringUtil::DecryptUsernamePassword(txt); }

std::string Voltamot::getParaula() const { return getDecode(TextUtil::trim(paraula)); }

std::string Voltamot::getParaulaUnica() const {
    std::string answer = getParaula();
    size_t hash = answer.find(SEPERADOR_PARAULES);
    return hash == std::string::npos ? answer : answer.substr(0, hash);
}

std::string Voltamot::getParaulaUnicaNeta() const { return clearTextStatic(getParaulaUnica()); }

std::string Voltamot::paraulaUnicaClear(std::string_view answer, std::string_view textUser) {
    std::u32string all = utf8::decode(answer);
    if (all.find(static_cast<char32_t>(SEPERADOR_PARAULES)) == std::u32string::npos) return std::string(answer);
    std::u32string typed = clearTextStatic32(utf8::decode(textUser));
    auto alternatives = splitAlternatives(all);
    std::u32string chosen = alternatives.front();
    for (const auto& alternative : alternatives) {
        if (alternativeMatches(alternative, typed)) chosen = alternative;
    }
    return TextUtil::trim(utf8::encode(chosen));
}

std::string Voltamot::getParaulaUnica(std::string_view textUser) const { return paraulaUnicaClear(getParaula(), textUser); }

std::string Voltamot::getDescripcio() const { return StringUtil::firtsCapital(getDecode(TextUtil::trim(desc))); }

std::string Voltamot::getLletra() const {
    const auto& letters = GameControlPrefs::getLletres();
    if (lletra < 1 || lletra > static_cast<int>(letters.size())) return std::string();
    return letters[static_cast<size_t>(lletra - 1)];
}

bool Voltamot::isComenca() const {
    std::string letter = clearTextStatic(getLletra());
    return clearTextStatic(getParaula()).starts_with(letter);
}

bool Voltamot::esCorrectClear(std::string_view answerText, std::string_view textJugador) {
    const std::u32string answer = utf8::decode(answerText);
    const std::u32string typed = clearTextStatic32(utf8::decode(textJugador));
    const std::u32string normal = clearTextStatic32(answer);
    Logs::debug("esCorrect: '" + utf8::encode(normal) + "' / '" + utf8::encode(typed) + "'");

    bool accepted = false;
    // 1. The whole answer without its last letter begins the typed text.
    std::u32string withoutLast = answer.empty() ? std::u32string() : answer.substr(0, answer.size() - 1);
    accepted = startsWith(typed, clearTextStatic32(withoutLast));
    // 2. Any alternative, cut the same way, begins the typed text.
    if (!accepted && answer.find(static_cast<char32_t>(SEPERADOR_PARAULES)) != std::u32string::npos) {
        for (const auto& alternative : splitAlternatives(answer)) {
            if (alternativeMatches(alternative, typed)) accepted = true;
        }
    }
    // 3. At most one letter differs, position by position.
    if (!accepted) {
        size_t hits = 0;
        for (size_t i = 0; i < answer.size(); ++i) {
            if (i < typed.size() && i < normal.size() && typed[i] == normal[i]) ++hits;
        }
        accepted = hits + 1 >= answer.size();
    }
    Logs::debug(accepted ? "esCorrect: accepted" : "esCorrect: rejected");
    return accepted;
}

bool Voltamot::esCorrect(std::string_view textJugador) const { return esCorrectClear(getParaula(), textJugador); }

bool Voltamot::esCorrectEscalera(std::string_view textUser) const {
    return clearTextStatic(textUser) == clearTextStatic(getParaulaUnica());
}

}  // namespace letrario
