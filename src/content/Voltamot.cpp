#include "content/Voltamot.h"

#include <exception>

#include <algorithm>
#include <vector>

#include "content/GameControlPrefs.h"
#include "content/StringUtil.h"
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

// An answer of this many characters or fewer is too short for the forgiving cut
// of its last letter: "tv" cut to "t" would accept "tablet".
constexpr size_t kShortAnswer = 3;

size_t differences(const std::u32string& a, const std::u32string& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
    return count;
}

// Whether the typed (normalised) text is accepted for one alternative. A long
// alternative accepts its normalised form without its last letter (the length
// counted before normalisation, blanks included) followed by anything, or a text
// that agrees with it position by position in all but one place. A short one
// accepts only itself followed by anything, or its length with one letter
// different. An empty alternative (a stray '#') gives nothing to match.
bool alternativeMatches(const std::u32string& alternative, const std::u32string& typed) {
    std::u32string normal = Voltamot::clearTextStatic32(alternative);
    if (normal.empty()) return false;
    if (normal.size() <= kShortAnswer) {
        return startsWith(typed, normal) || (typed.size() == normal.size() && differences(typed, normal) <= 1);
    }
    size_t hits = 0;
    for (size_t i = 0; i < normal.size() && i < typed.size(); ++i) hits += typed[i] == normal[i];
    if (hits + 1 >= alternative.size()) return true;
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

bool Voltamot::isReadable(std::string& why) const {
    try {
        if (getParaulaUnica().empty() || getDescripcio().empty()) {
            why = "an empty answer or clue";
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

bool Voltamot::isComenca() const {
    std::string letter = clearTextStatic(getLletra());
    return clearTextStatic(getParaula()).starts_with(letter);
}

bool Voltamot::isShortAlternative(std::string_view alternative) {
    size_t length = clearTextStatic32(utf8::decode(alternative)).size();
    return length > 0 && length <= kShortAnswer;
}

bool Voltamot::esCorrectClear(std::string_view answerText, std::string_view textJugador) {
    const std::u32string typed = clearTextStatic32(utf8::decode(textJugador));
    // Each alternative is judged on its own, so one wrong letter is forgiven in
    // any of them (against the whole '#'-joined text it never would be).
    bool accepted = false;
    for (const auto& alternative : splitAlternatives(utf8::decode(answerText))) {
        if (alternativeMatches(alternative, typed)) accepted = true;
    }
    return accepted;
}

bool Voltamot::esCorrect(std::string_view textJugador) const { return esCorrectClear(getParaula(), textJugador); }

bool Voltamot::esCorrectEscalera(std::string_view textUser) const {
    return clearTextStatic(textUser) == clearTextStatic(getParaulaUnica());
}

}  // namespace letrario
