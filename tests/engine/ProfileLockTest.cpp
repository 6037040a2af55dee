/*
 * A ProfileLock must shut out a second one on the same folder, both within one process and between
 * a parent and its forked child.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/ProfileLock.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

TEST(ProfileLockTest, OneCopyPerDataFolder) {
    test::TempDir dir;
    {
        ProfileLock first(dir / "data");
        EXPECT_TRUE(first.held());
        ProfileLock second(dir / "data");
        EXPECT_FALSE(second.held()) << "a second copy finds the folder in use";
        ProfileLock elsewhere(dir / "other");
        EXPECT_TRUE(elsewhere.held()) << "another profile is free";
    }
    ProfileLock again(dir / "data");
    EXPECT_TRUE(again.held()) << "the lock goes with the copy that held it";
}

// A copy that dies (killed, crashed) leaves no stale lock behind.
TEST(ProfileLockTest, AKilledCopyLeavesTheFolderFree) {
    test::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProfileLock held(dir / "data");
        char ok = held.held() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // Keeps the child alive and holding the lock until the parent kills it.
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried for the lock, so the parent cannot get there first.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_FALSE(ProfileLock(dir / "data").held());
    kill(child, SIGKILL);
    // The signal alone does not mean the child has ended; waiting does, and only then is the lock
    // tried again.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(ProfileLock(dir / "data").held());
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace letrario
