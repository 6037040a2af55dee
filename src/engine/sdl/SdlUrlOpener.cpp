#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/Logs.h"
#include "engine/sdl/SdlBackend.h"

extern char** environ;

namespace letrario {
namespace {

// A handler that fails says so at once; one that is still running after this long has found
// its program (a browser may keep xdg-open waiting until it is closed).
constexpr unsigned kReportWithinMs = 8000;

}  // namespace

bool SdlUrlOpener::launch(const std::string& url) {
    if (url.rfind("market:", 0) == 0) return false;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The handler's chatter stays out of the game's terminal.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        Logs::device("no handler for addresses (xdg-open) could be started");
        return false;
    }
    pending_.push_back({pid, url, SDL_GetTicks()});
    return true;
}

void SdlUrlOpener::poll() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        int status = 0;
        const pid_t done = waitpid(it->pid, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        const bool inTime = SDL_GetTicks() - it->startedMs < kReportWithinMs;
        const std::string url = it->url;
        it = pending_.erase(it);
        if (failed && inTime) {
            Logs::device("the desktop found no program for an address");
            if (onLateFailure) onLateFailure(url);
        }
    }
}

}  // namespace letrario
