// The shipped ladders against the shipped Spanish questions: a gap here is a ladder no one can finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/LadderSearch.h"
#include "content/QuestionSources.h"
#include "content/VariablesTemes.h"

namespace letrario {
namespace {

class EscaleraContentTest : public ::testing::TestWithParam<int> {
protected:
    // The keys of the drawable Spanish questions; read once for all the ladders.
    static const std::set<std::string>& words() {
        static const std::set<std::string> keys = [] {
            std::set<std::string> out;
            auto loaded = QuestionSources::loadFolder(
                std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources" / "questions" / "ES", "ES");
            for (const auto& row : loaded.rows) {
                if (row.nivellkids >= 0) out.insert(QuestionSources::pordreOf(row.answer));
            }
            return out;
        }();
        return keys;
    }
};

TEST_P(EscaleraContentTest, ClimbsOneLetterAStepWithAWordBehindEveryKey) {
    const auto& ladder = VariablesTemes::getNivellEscalera(GetParam() - 1);
    EXPECT_TRUE(LadderSearch::isChain(ladder));
    for (const auto& key : ladder) {
        EXPECT_TRUE(words().count(key)) << "no drawable question whose answer has the letters " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Ladders, EscaleraContentTest,
                         ::testing::Range(1, VariablesTemes::getTemesLenghtEscaleraStatic() + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "ladder" + std::to_string(info.param); });

}  // namespace
}  // namespace letrario
