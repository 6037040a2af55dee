/*
 * Builds word ladders in which each rung has the letters of the one below plus one more. addWord
 * groups words under a letter key, and bestChain then searches those keys from the longest down
 * for the most familiar chain, so the words must be added first. isChain checks a ready-made
 * ladder by the same one-letter rule.
 */
#include "content/LadderSearch.h"

#include <algorithm>
#include <set>

#include "content/QuestionSources.h"
#include "engine/Utf8.h"

namespace letrario {

bool LadderSearch::addsOneLetter(const std::string& shorter, const std::string& longer) {
    std::u32string s = utf8::decode(shorter), l = utf8::decode(longer);
    // std::includes needs both ranges sorted, so pass letter keys, not words as spelt. Repeated
    // letters count: a second A must be matched by a second A.
    return l.size() == s.size() + 1 && std::includes(l.begin(), l.end(), s.begin(), s.end());
}

bool LadderSearch::isChain(const VariablesTemes::Ladder& ladder) {
    if (utf8::length(ladder[0]) != kShortest) return false;
    for (size_t k = 1; k < ladder.size(); ++k) {
        if (!addsOneLetter(ladder[k - 1], ladder[k])) return false;
    }
    return true;
}

std::vector<std::string> LadderSearch::shorterKeys(const std::string& key) {
    std::u32string letters = utf8::decode(key);
    std::set<std::u32string> seen;
    std::vector<std::string> out;
    for (size_t i = 0; i < letters.size(); ++i) {
        std::u32string shorter = letters.substr(0, i) + letters.substr(i + 1);
        // Dropping either of two equal letters gives the same key, so AABC yields ABC, AAC and
        // AAB, with ABC once.
        if (seen.insert(shorter).second) out.push_back(utf8::encode(shorter));
    }
    return out;
}

void LadderSearch::addWord(const std::string& word, int familiarity) {
    auto& words = byKey_[QuestionSources::pordreOf(word)];
    auto same = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == word; });
    if (same != words.end()) {
        same->familiarity = std::max(same->familiarity, familiarity);
    } else {
        words.push_back({word, familiarity});
    }
    // bestChain takes the front word's familiarity as the key's score, so the most familiar must
    // come first; ties keep the order they were added in.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.familiarity > b.familiarity; });
}

const std::vector<LadderSearch::Word>& LadderSearch::wordsFor(const std::string& key) const {
    static const std::vector<Word> none;
    auto it = byKey_.find(key);
    return it == byKey_.end() ? none : it->second;
}

std::vector<LadderSearch::Rung> LadderSearch::bestChain(const std::string& top) const {
    // Best sum of familiarity from a key down to four letters, remembered per key (-1: no chain).
    std::map<std::string, std::pair<int, std::string>> best;
    auto score = [&](auto&& self, const std::string& key) -> int {
        if (auto it = best.find(key); it != best.end()) return it->second.first;
        const auto& words = wordsFor(key);
        int result = -1;
        std::string below;
        if (!words.empty()) {
            int own = words.front().familiarity;
            if (utf8::length(key) == kShortest) {
                result = own;
            } else {
                for (const auto& shorter : shorterKeys(key)) {
                    int s = self(self, shorter);
                    // A branch at -1 never reaches the shortest length and is skipped. With own =
                    // 3, branches of 5 and 4 give 8 through the first; on a tie the earlier branch
                    // stays.
                    if (s >= 0 && own + s > result) {
                        result = own + s;
                        below = shorter;
                    }
                }
            }
        }
        best[key] = {result, below};
        return result;
    };
    std::vector<Rung> chain;
    if (utf8::length(top) != kLongest || score(score, top) < 0) return chain;
    // The shortest key has an empty key below it, which ends the walk. It runs from the top down,
    // hence the reversal.
    for (std::string key = top; !key.empty(); key = best[key].second) chain.push_back({key, wordsFor(key)});
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace letrario
