/*
 * Runs the command-line tool that writes and checks notification messages inside the test process,
 * with string streams in place of the console. A message printed by the write command goes through
 * the game's own parser and, by way of a temporary file, back into the check command. Faulty calls
 * are judged by three things together: the exit status, the reason on the error stream and an
 * empty output stream.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/MessageTool.h"
#include "shell/NotificationRecord.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = MessageTool::run(args, out, err);
    return {status, out.str(), err.str()};
}

// What `write` prints, the game reads back item for item, and `check` passes.
TEST(MessageToolTest, WrittenFilesAreWhatTheGameReads) {
    test::TempDir dir;
    const ToolRun written = run({"write", "dic-2026", "7", "org.letrario.game", "Novedades: https://letrario.org/n?a=1&b=\"2\""});
    ASSERT_EQ(written.status, 0) << written.err;
    // Four arguments become six items, because the picture name left out here and the slot for the
    // picture data come back as empty strings.
    EXPECT_EQ(NotificationRecord::parseAnswer(written.out),
              (std::vector<std::string>{"dic-2026", "7", "org.letrario.game", "Novedades: https://letrario.org/n?a=1&b=\"2\"", "", ""}));
    std::ofstream(dir / "message.json") << written.out;
    const ToolRun checked = run({"check", (dir / "message.json").string()});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_NE(checked.out.find("dic-2026"), std::string::npos);
    EXPECT_EQ(run({"none"}).out, "[]\n");
}

TEST(MessageToolTest, MistakesAreRefusedWithTheirReason) {
    test::TempDir dir;
    std::ofstream(dir / "bad.json") << R"(["m1","7","org.x","Sin enlace",""])";
    // Status 1 stands for a message whose content is refused, status 2 for a call that cannot be
    // carried out, such as a type that is no number or a file that cannot be read.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"write", "m1", "siete", "org.x", "Hola"}, 2, "whole number"},
        {{"write", "m1", "7", "org.x", "Sin enlace"}, 1, "title"},
        {{"write", "m1", "5", "", "Hola"}, 1, "package"},
        {{"check", (dir / "bad.json").string()}, 1, "title"},
        {{"check", (dir / "missing.json").string()}, 2, "cannot read"},
        {{"write", "m1"}, 2, "wrong arguments"},
        {{}, 2, "write ID TYPE"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << r.err;
    }
}

}  // namespace
}  // namespace letrario
