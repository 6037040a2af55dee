// The record of what the game says aloud, asked for on the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "app/Application.h"
#include "engine/HeadlessDriver.h"
#include "settings/PrefKeys.h"
#include "shell/SelfVoicing.h"
#include "shell/SpeechLog.h"
#include "shell/TextToSpeechQuira.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// The lines without their line ends. A file that cannot be opened gives an empty list.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Each utterance is one line after its time stamp, in order, added to what the file held;
// closed (or never opened) the log writes nothing.
TEST(SpeechLogTest, UtterancesAreAppendedWithTheirTimeOnlyWhileTheLogIsOpen) {
    test::TempDir dir;
    HeadlessDriver driver(dir.path());
    driver.settings().setInt(PrefKeys::playByEar, 1);
    const auto file = dir / "speech.log";
    SelfVoicing::say("not asked for");
    EXPECT_FALSE(std::filesystem::exists(file));

    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the log opens it.
    std::ofstream(file) << "an earlier game\n";
    ASSERT_TRUE(SpeechLog::open(file));
    // The line break must come out as a space, or one utterance would take two lines.
    SelfVoicing::say("Empieza por A. Ave\nque no vuela.");
    SelfVoicing::say("Correcto: avestruz");
    // Repeating counts as an utterance of its own: three new lines after the earlier one make
    // four.
    SelfVoicing::repeat();
    SpeechLog::close();
    SelfVoicing::say("after the end");

    const auto got = lines(file);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], "an earlier game");
    // Date, time with milliseconds, a tab, and then the spoken text as the one captured group.
    const std::regex stamped(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\t(.*))");
    const char* said[] = {"Empieza por A. Ave que no vuela.", "Correcto: avestruz", "Correcto: avestruz"};
    for (size_t i = 0; i < 3; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(got[i + 1], m, stamped)) << got[i + 1];
        EXPECT_EQ(m[1].str(), said[i]);
    }
    EXPECT_FALSE(SpeechLog::open(dir.path())) << "a folder is no file to append to";
    EXPECT_FALSE(SpeechLog::isOpen());
}

TEST(SpeechLogTest, TheOptionIsDocumentedAndNeedsAFile) {
    std::ostringstream out, err;
    EXPECT_EQ(Application::main({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--speech-log FILE"), std::string::npos) << out.str();
    std::ostringstream out2, err2;
    // An option without its value ends with code 2 and a message on the error stream, while help
    // ends with 0 and writes to the normal one.
    EXPECT_EQ(Application::main({"--speech-log"}, out2, err2), 2);
    EXPECT_NE(err2.str().find("--speech-log needs a file name"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace letrario
