// A small web server on the loopback interface, started by a test, for the game's web requests.
#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace letrario::test {

class LoopbackServer {
public:
    struct Answer {
        Answer(int status = 200, std::string body = {}, std::vector<std::pair<std::string, std::string>> headers = {},
               double delaySeconds = 0, long cutAfter = -1, bool sendLength = true)
            : status(status), body(std::move(body)), headers(std::move(headers)), delaySeconds(delaySeconds),
              cutAfter(cutAfter), sendLength(sendLength) {}
        int status;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // Waits this long before answering (a slow server); the wait ends early when the
        // server stops.
        double delaySeconds;
        // Announces the whole body but sends only this many bytes of it, then hangs up.
        long cutAfter;
        // Without a Content-Length the end of the answer is where the server hangs up.
        bool sendLength;
    };

    // Listens on 127.0.0.1 at a free port.
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // What a path (without its query) answers; any other path answers 404.
    void route(const std::string& path, Answer answer);
    // "http://127.0.0.1:PORT" + path.
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // Every request line's target (path and query), in order of arrival.
    std::vector<std::string> requests() const;
    // A port on which nothing listens: connections to it are refused.
    static int closedPort();

private:
    void acceptLoop();
    void serve(int client);

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Answer> routes_;
    std::vector<std::string> requests_;
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

}  // namespace letrario::test
