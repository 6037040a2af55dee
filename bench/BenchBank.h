// Question banks for benchmarks: the size of the Spanish one (15 themes × 25 letters × 5
// roscos in each series), or that many times larger, the copies standing as further themes.
#pragma once
#include <string>
#include <vector>

#include "content/QuestionSources.h"
#include "content/Voltamot.h"

namespace letrario::bench {

// A number spelled in letters ("b", "ba", ...), so that every synthetic word has letters of its
// own: its sorted-letter key and length then spread as real words do.
inline std::string lettersOf(int n) {
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('b' + n % 20));
        n /= 20;
    } while (n > 0);
    return out;
}

inline std::vector<SourceRow> spanishSizeBank(int times = 1) {
    std::vector<SourceRow> rows;
    const auto& alphabet = QuestionSources::alphabetFor("ES");
    for (int copy = 0; copy < times; ++copy) {
        for (int theme = 1; theme <= 15; ++theme) {
            const int tema = theme + 15 * copy;
            for (int k = 0; k < 25; ++k) {
                for (int rosco = 1; rosco <= 5; ++rosco) {
                    SourceRow row;
                    row.tema = tema;
                    row.letter = alphabet[static_cast<size_t>(k)];
                    row.lletra = k + 1;
                    row.nivell = rosco;
                    row.nivellkids = rosco % 5 + 1;
                    row.answer = Voltamot::clearTextStatic(row.letter) + "pal" + lettersOf(tema * 10 + rosco);
                    row.clue = "Una pista de longitud corriente para la pregunta número " + std::to_string(rows.size()) + ".";
                    rows.push_back(row);
                }
            }
        }
    }
    return rows;
}

}  // namespace letrario::bench
