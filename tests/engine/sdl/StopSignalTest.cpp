#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Application.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

// A game asked to stop (the session ending, a service manager) leaves cleanly, as a quit from
// the window would, whatever screen it is on.
TEST(StopSignalTest, TheGameLeavesOnSigterm) {
    for (const char* scene : {"MainScene", "RoscoGameScene"}) {
        test::TempDir data;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::ostringstream out, err;
            _exit(Application::main({"--data-dir", data.path().string(), "--scene", scene}, out, err));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        kill(child, SIGTERM);
        int status = 0;
        pid_t done = 0;
        // A generous guard against a hang: the game must not ignore the request.
        for (int i = 0; i < 300 && done == 0; ++i) {
            done = waitpid(child, &status, WNOHANG);
            if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << scene << ": the game went on after SIGTERM";
        }
        EXPECT_TRUE(WIFEXITED(status)) << scene;
        EXPECT_EQ(WEXITSTATUS(status), 0) << scene;
    }
}

}  // namespace
}  // namespace letrario
