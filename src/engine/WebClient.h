// Web requests: plain GETs run on a worker thread, so no frame ever waits for the network.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace letrario {

// What one request may cost. A request that runs past a limit fails.
struct WebLimits {
    long connectTimeoutMs = 5000;   // to reach the server
    long totalTimeoutMs = 15000;    // for the whole exchange, redirects included
    std::size_t maxBytes = 64 * 1024;
    long maxRedirects = 3;
};

// One request as the main thread sees it: pending until the engine's poll() between frames
// hands over the answer, which then does not change any more.
class WebRequest {
public:
    enum class State { Pending, Answered, Failed };

    const std::string& url() const { return url_; }
    State state() const { return state_; }
    bool done() const { return state() != State::Pending; }
    // Answered: the server sent a whole answer with a 2xx status, within the limits.
    bool ok() const { return state() == State::Answered; }
    // The status of the last answer (0 when none came); the body of an answered request.
    long status() const { return status_; }
    const std::string& body() const { return body_; }
    // Why a failed request failed, for the log.
    const std::string& error() const { return error_; }

private:
    friend class WebClient;
    std::string url_;
    WebLimits limits_;
    State state_ = State::Pending;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

// Only http and https, on the same schemes after a redirect; certificates and host names are
// verified. Each failure writes one device log line naming the address and the reason.
class WebClient {
public:
    explicit WebClient(std::string userAgent = "");
    ~WebClient();  // abandons what is still running and waits for the worker to stop
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a request; poll done() on the answer (from a timed sequence, say).
    std::shared_ptr<const WebRequest> get(const std::string& url, const WebLimits& limits = {});
    // Hands finished requests their answers and logs the failures; on the main thread, once a
    // frame (the engine calls it).
    void poll();
    // True when no request is waiting, running or waiting for poll().
    bool idle() const;

private:
    struct Worker;
    std::string userAgent_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace letrario
