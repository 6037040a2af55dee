/*
 * Drives the content command-line tool in-process: runTool passes an argument list to
 * ContentTool::run and captures the exit status and both output streams, which the tests compare
 * with expected text. Commands that read files get a temporary folder laid out like the project's
 * resources/questions tree, written before the tool runs. Across the tests, status 0 means the
 * command did its work, 1 that the work failed, and 2 that the arguments were wrong.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/ContentTool.h"
#include "content/QuestionSources.h"
#include "content/StringUtil.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

struct ToolResult {
    int status;
    std::string out;
    std::string err;
};

ToolResult runTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = ContentTool::run(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ContentToolTest, JudgeSaysWhatTheGameForgives) {
    // The second output line is the accepted alternative as the author wrote it, not what was
    // typed: "autos" prints "auto" and "NINO" prints "niño". One extra letter is forgiven, two
    // swapped letters are not, and an empty entry is rejected.
    const struct {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {{"judge", "perro", "perros"}, "accepted\nperro\n"},
        {{"judge", "perro", "prero"}, "rejected\n"},
        {{"judge", "coche#auto", "autos"}, "accepted\nauto\n"},
        {{"judge", "niño", "NINO"}, "accepted\nniño\n"},
        {{"judge", "camión", ""}, "rejected\n"},
    };
    for (const auto& c : cases) {
        ToolResult r = runTool(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.output) << c.args[1] << " / " << c.args[2];
    }
}

TEST(ContentToolTest, EncryptAndDecryptRoundTrip) {
    ToolResult enc = runTool({"encrypt", "Ave que no vuela, de Sudamérica."});
    ASSERT_EQ(enc.status, 0);
    ASSERT_FALSE(enc.out.empty());
    // The tool ends its output with a newline that is not part of the stored text, so it is cut
    // off before decrypting. The ASSERT above keeps size() - 1 from wrapping round on empty
    // output.
    std::string stored = enc.out.substr(0, enc.out.size() - 1);
    ToolResult dec = runTool({"decrypt", stored});
    EXPECT_EQ(dec.status, 0);
    EXPECT_EQ(dec.out, "Ave que no vuela, de Sudamérica.\n");
}

// The first ladder's words, one of them only in the small bank of the fixture.
struct LadderFixture {
    // dir must be declared before list, because members are initialised in declaration order and
    // the path of list is built from dir.
    test::TempDir dir;
    std::filesystem::path list = dir / "words.txt";
    LadderFixture(const std::string& words) {
        std::ofstream(list) << words;
        std::filesystem::create_directories(dir.path() / "resources" / "questions" / "ES");
        std::ofstream(dir.path() / "resources" / "questions" / "ES" / "01.tsv")
            << "theme\tletter\trosco\ttimed\tanswer\tclue\n"
            << "6\tP\t0\t0\tplaneta\tCuerpo celeste que gira alrededor de una estrella.\n";
    }
    // The word list and the project root are separate arguments, so a word can come from the list,
    // from the question bank under the root, or from both.
    ToolResult run() { return runTool({"ladders", list.string(), dir.path().string()}); }
};

TEST(ContentToolTest, LaddersShowTheWordsBehindEveryKey) {
    LadderFixture f("pata\ntapa\nPlata\nplata\npaleta\nplantear\nparentela\n");
    ToolResult r = f.run();
    // The fields are ladder, step, key, words and where the chain came from. Words sharing a key
    // stand together, as pata and tapa do under "aapt"; the asterisk on planeta below marks a word
    // found in the bank but not in the list.
    EXPECT_NE(r.out.find("1\t1\taapt\tpata tapa\ttable\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\t4\taaelnpt\tplaneta*\ttable\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\t6\taaeelnprt\tparentela\ttable\n"), std::string::npos) << r.out;
    // The other ladders have no words in this list: each is reported, and the command fails.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ladder 2: no chain of listed words ends in aadelnopr (the key itself has no word)"),
              std::string::npos);
}

TEST(ContentToolTest, LaddersReportAGapInATableLadder) {
    LadderFixture f("pata\nplata\npaleta\nparentela\n");  // nothing for eight letters
    ToolResult r = f.run();
    // The fixture's bank supplies planeta, so only plantear is absent. One gap is enough to keep
    // even the first step of ladder 1 from being printed.
    EXPECT_EQ(r.out.find("1\t1\taapt"), std::string::npos) << r.out;
    // The newline right after the key is part of the check: parentela is listed, so the note that
    // the key itself has no word must not follow, as it does for ladder 2 in the test above.
    EXPECT_NE(r.err.find("ladder 1: no chain of listed words ends in aaeelnprt\n"), std::string::npos) << r.err;
    EXPECT_EQ(runTool({"ladders", (f.dir / "missing.txt").string()}).status, 1);
}

TEST(ContentToolTest, FailuresAndBadUseHaveTheirOwnStatus) {
    ToolResult bad = runTool({"decrypt", "###"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("not valid Base64"), std::string::npos);
    EXPECT_EQ(runTool({}).status, 2);
    EXPECT_EQ(runTool({"judge", "only-one"}).status, 2);
    EXPECT_EQ(runTool({"frobnicate"}).status, 2);
    ToolResult help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("judge ANSWER TYPED"), std::string::npos);
}

TEST(ContentToolTest, LetraListsTheCellsShortOfWords) {
    test::TempDir root;
    std::filesystem::create_directories(root / "resources/questions/ES");
    // casa stands in two themes but counts as one word, and cosa has -1 in the timed column, which
    // withdraws it. That leaves casa and saco for the pair AC at four letters, and saco alone for
    // AO.
    std::ofstream(root / "resources/questions/ES/a.tsv")
        << QuestionSources::kHeader << "\n"
        << "8\tC\t1\t2\tcasa\tVivienda.\n"
        << "7\tC\t1\t2\tcasa\tDonde se vive.\n"
        << "15\tS\t1\t2\tsaco\tBolsa grande.\n"
        << "7\tC\t2\t-1\tcosa\tObjeto.\n";
    const struct {
        const char* wanted;
        std::vector<std::string> listed;
        std::vector<std::string> notListed;
    } cases[] = {
        {"3", {"AC 4 (2): casa saco\n", "AO 4 (1): saco\n", "AC 5 (0):\n"}, {}},
        {"2", {"AO 4 (1): saco\n"}, {"AC 4 "}},
        {"0", {" of 684 Letra cells have fewer than 0 different words\n"}, {"AC 5 "}},
    };
    for (const auto& c : cases) {
        ToolResult r = runTool({"letra", c.wanted, root.path().string()});
        EXPECT_EQ(r.status, 0) << r.err;
        for (const auto& line : c.listed) EXPECT_NE(r.out.find(line), std::string::npos) << c.wanted << ": " << line;
        for (const auto& line : c.notListed) EXPECT_EQ(r.out.find(line), std::string::npos) << c.wanted << ": " << line;
    }
    EXPECT_EQ(runTool({"letra", "few", root.path().string()}).status, 2);
    EXPECT_EQ(runTool({"letra", "4", (root / "nowhere").string()}).status, 1);
    EXPECT_EQ(runTool({"letra"}).status, 2);
}

}  // namespace
}  // namespace letrario
