// Keeps one copy of the game per data folder: the first copy holds the folder's lock for its
// whole run, and a second copy on the same folder finds it held and must not write.
#pragma once
#include <filesystem>

namespace letrario {

class ProfileLock {
public:
    // Tries to take the lock of `folder` at once (never waits). The lock goes with this object,
    // or with the process however it ends.
    explicit ProfileLock(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // False when another copy holds the folder. A folder where no lock file can be made
    // counts as held: the store there cannot be written anyway.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace letrario
