// A question bank the size of the Spanish one (15 themes × 25 letters × 5 roscos), for benchmarks.
#pragma once
#include <string>
#include <vector>

#include "content/QuestionSources.h"
#include "content/Voltamot.h"

namespace letrario::bench {

inline std::vector<SourceRow> spanishSizeBank() {
    std::vector<SourceRow> rows;
    const auto& alphabet = QuestionSources::alphabetFor("ES");
    for (int tema = 1; tema <= 15; ++tema) {
        for (int k = 0; k < 25; ++k) {
            for (int rosco = 1; rosco <= 5; ++rosco) {
                SourceRow row;
                row.tema = tema;
                row.letter = alphabet[static_cast<size_t>(k)];
                row.lletra = k + 1;
                row.nivell = rosco;
                row.nivellkids = rosco % 5 + 1;
                row.answer = Voltamot::clearTextStatic(row.letter) + "palabra" + std::to_string(tema * 10 + rosco);
                row.clue = "Una pista de longitud corriente para la pregunta número " + std::to_string(rows.size()) + ".";
                rows.push_back(row);
            }
        }
    }
    return rows;
}

}  // namespace letrario::bench
