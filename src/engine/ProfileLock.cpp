/*
 * Holds an exclusive flock on a file in the data folder for as long as its descriptor stays open.
 */
#include "engine/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Logs.h"

namespace letrario {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / "letrario.lock";
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and the lock with
    // it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Logs::device("profile: cannot make the lock file " + file.string() + " (" + std::strerror(errno) + ")");
        held_ = true;
        return;
    }
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace letrario
