/*
 * Serves canned answers over real sockets. One thread accepts connections and gives each its own
 * thread, which reads a single request, records its target, looks up the answer by path, sends it
 * and hangs up. mutex_ guards the routes, the recorded requests, the stop flag and the adding of
 * connection threads. Shutdown raises the flag, wakes delayed answers and the acceptor, joins the
 * threads and only then closes the shared descriptors.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace letrario::test {
namespace {

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

void sendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the whole test process. A send may also take only part of the data,
        // hence the loop.
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client hung up (it may stop reading a long answer)
        sent += static_cast<size_t>(n);
    }
}

int bindLoopback(int& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("no socket");
    int yes = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(s);
        throw std::runtime_error("cannot bind the loopback address");
    }
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return s;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = bindLoopback(port_);
    if (::listen(listener_, 16) != 0 || ::pipe(wake_) != 0) throw std::runtime_error("cannot listen");
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex so that a delayed answer cannot miss the wake-up
        // between testing it and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    (void)!::write(wake_[1], "x", 1);
    // The acceptor is joined first because it alone adds to connections_; after that the vector
    // can be walked without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

int LoopbackServer::closedPort() {
    // The socket is bound but never listens, and closing it gives the port up again. The number
    // stays useful as long as nobody else takes it.
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

void LoopbackServer::route(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(fds, 2, -1);
        // The byte in the pipe is never read; its arrival is the whole message, and it wins over a
        // connection waiting at the same time.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] { serve(client); });
    }
}

void LoopbackServer::serve(int client) {
    std::string request;
    char buffer[4096];
    // Searching the whole text each time finds the blank line even when it is split between two
    // reads. Reading stops there, so a request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path?query HTTP/1.1"
    const size_t first = request.find(' ');
    const size_t second = first == std::string::npos ? std::string::npos : request.find(' ', first + 1);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is "/a?b=1" and the path
    // "/a". A malformed line gives an empty target, which is still recorded.
    const std::string target = second == std::string::npos ? "" : request.substr(first + 1, second - first - 1);
    const std::string path = target.substr(0, target.find('?'));
    Answer answer;
    {
        std::unique_lock lock(mutex_);
        requests_.push_back(target);
        auto it = routes_.find(path);
        if (it != routes_.end()) answer = it->second;
        else answer = Answer{404, "not here"};
        if (answer.delaySeconds > 0) {
            // Waiting releases the mutex, so other connections are served during the delay. The
            // answer is a copy, so a later route() call does not change it.
            stopped_.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds), [this] { return stopping_; });
            if (stopping_) {
                ::close(client);
                return;
            }
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) + "\r\n";
    if (answer.sendLength) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    sendAll(client, head);
    // With the body "hello" and cutAfter 2, the head announces 5 bytes but only "he" follows. Zero
    // sends the head alone; a negative value sends everything.
    if (answer.cutAfter >= 0) sendAll(client, answer.body.substr(0, static_cast<size_t>(answer.cutAfter)));
    else sendAll(client, answer.body);
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

}  // namespace letrario::test
