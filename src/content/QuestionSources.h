// The clear-text question sources (resources/questions/<ES|FR|EN>/*.tsv): reading and checking them.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace letrario {

// One question as an author wrote it, with where it was written.
struct SourceRow {
    std::string file;
    int line = 0;
    int tema = 0;
    std::string letter;  // as written ("Ñ")
    int lletra = 0;      // 1-based position in the content alphabet; 0 when not in it
    int nivell = 0;
    int nivellkids = 0;
    std::string answer;  // alternatives joined by '#'
    std::string clue;
};

// A problem found in the sources; errors stop the build, warnings say what the modes would miss.
struct ContentIssue {
    enum class Severity { Error, Warning };
    Severity severity;
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;
};

class QuestionSources {
public:
    static constexpr const char* kHeader = "theme\tletter\trosco\ttimed\tanswer\tclue";

    struct Loaded {
        std::vector<SourceRow> rows;
        std::vector<ContentIssue> issues;
        bool hasErrors() const;
    };

    // The alphabet a content ("ES", "FR", "EN") writes its letters in.
    static const std::vector<std::string>& alphabetFor(const std::string& content);
    // Number of Rosco themes the content offers with numbered roscos (15, 5, 4).
    static int themesFor(const std::string& content);
    static constexpr int kRoscosPerTheme = 5;

    // Reads every *.tsv of a folder, in name order. Missing folder: no rows.
    static Loaded loadFolder(const std::filesystem::path& folder, const std::string& content);
    // Reads one source text (what a file holds); name is used in messages.
    static void parse(const std::string& text, const std::string& name, const std::string& content, Loaded& into);
    // Every check on the rows: errors for bad rows, warnings for what the modes would miss.
    static std::vector<ContentIssue> check(const std::vector<SourceRow>& rows, const std::string& content);

    // Figures of a language's bank for its author: questions whose main answer stands in
    // another theme too, and the questions a Duelo can draw for each letter of the alphabet.
    struct Stats {
        int questions = 0;
        int repeatedAcrossThemes = 0;
        std::vector<int> dueloPerLetter;  // in alphabet order
    };
    static Stats stats(const std::vector<SourceRow>& rows, const std::string& content);

    // The main answer's letters, normalised as the game compares words, sorted by character code.
    static std::string pordreOf(const std::string& answer);
    static int midaOf(const std::string& answer);

    // What a Letra group can draw from: the different main answers (normalised) of the drawable rows whose
    // key holds both letters of the pair and has the given length. A word standing in two themes is one word,
    // because a group never gives the same word twice.
    struct LetraCell {
        std::string pair;  // as in the Letra table ("AC")
        int length = 0;
        std::vector<std::string> words;  // sorted
    };
    static constexpr int kLetraShortest = 4;
    static constexpr int kLetraLongest = 12;
    static constexpr int kLetraGroup = 4;  // words of one length a game asks for in a row
    // Every pair of the Letra table with every length, in table order.
    static std::vector<LetraCell> letraCells(const std::vector<SourceRow>& rows);
};

}  // namespace letrario
