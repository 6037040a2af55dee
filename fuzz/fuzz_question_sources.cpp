// The question sources an author writes (.tsv): any text is read and checked for each content
// without failing, every row read comes with its line, and a Letra table is drawn from them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "content/QuestionSources.h"

using namespace letrario;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const contents[] = {"ES", "FR", "EN"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string content = contents[size % std::size(contents)];
    QuestionSources::Loaded loaded;
    QuestionSources::parse(text, "fuzz.tsv", content, loaded);
    for (const SourceRow& row : loaded.rows) {
        fuzz::require(row.line > 0 && row.file == "fuzz.tsv", "a row knows where it was written");
        (void)QuestionSources::pordreOf(row.answer);
        (void)QuestionSources::midaOf(row.answer);
    }
    for (const ContentIssue& issue : QuestionSources::check(loaded.rows, content)) (void)issue.text();
    (void)QuestionSources::letraCells(loaded.rows);
    return 0;
}
