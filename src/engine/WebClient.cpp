/*
 * Runs HTTP requests through one curl multi handle on a worker thread and delivers the results on
 * the main thread. get() makes a WebRequest for the caller and a Transfer for the worker; the
 * Transfer passes from queued to running to finished, and poll() then copies its outcome into the
 * request. The mutex guards what both threads touch, while the running list belongs to the worker.
 * The worker leaves the WebRequest's fields alone, which is why its getters need no lock.
 */
#include "engine/WebClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Logs.h"

namespace letrario {
namespace {

// Curl's global setup is for the whole process, so it runs once however many clients are made.
std::once_flag curlReady;

// What the worker learns about one request; handed to the request by poll().
struct Transfer {
    // Shared with the caller, so poll() can still write the answer when the caller has dropped its
    // pointer.
    std::shared_ptr<WebRequest> request;
    std::string url;
    WebLimits limits;
    CURL* easy = nullptr;
    std::string body;
    bool tooBig = false;
    long status = 0;
    bool ok = false;
    std::string error;
    // Curl keeps the address of this buffer and of the Transfer. Both stay put because the lists
    // move only the owning pointer.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // With a limit of 65536 and 60000 bytes held, a piece of 16384 is refused; a body of exactly
    // 65536 passes.
    if (t->body.size() + n > t->limits.maxBytes) {
        t->tooBig = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

std::string describe(const Transfer& t, CURLcode code) {
    // Asked first, because curl itself would report only the write error that collect() provoked.
    if (t.tooBig) return "the answer is larger than " + std::to_string(t.limits.maxBytes) + " bytes";
    switch (code) {
        case CURLE_FILESIZE_EXCEEDED:
            return "the answer is larger than " + std::to_string(t.limits.maxBytes) + " bytes";
        case CURLE_OPERATION_TIMEDOUT:
            return "no whole answer within " + std::to_string(t.limits.totalTimeoutMs) + " ms";
        case CURLE_TOO_MANY_REDIRECTS:
            return "more than " + std::to_string(t.limits.maxRedirects) + " redirects";
        default:
            break;
    }
    // The buffer is more specific but may be empty; then curl's general text for the code is used.
    std::string why = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    return why;
}

}  // namespace

// Owns the thread, the multi handle and every Transfer from get() until poll() takes it. add()
// runs on the caller's thread; start(), ended() and run() on the worker's.
struct WebClient::Worker {
    explicit Worker(const std::string& userAgent) : userAgent(userAgent) {
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, since run() uses the multi handle at once.
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Cuts short the wait in run(), which could otherwise hold up the join for as long as a
        // second.
        if (multi) curl_multi_wakeup(multi);
        if (thread.joinable()) thread.join();
        // Touched only after the join, as the list has no lock. The easy handles must leave the
        // multi handle before it is cleaned up.
        for (auto& t : running) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        if (multi) curl_multi_cleanup(multi);
    }

    void add(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(t));
            // Counted before get() returns, so idle() is false from then on, even if the worker
            // has not yet looked at the queue.
            ++unfinished;
        }
        curl_multi_wakeup(multi);
    }

    void start(std::unique_ptr<Transfer> t) {
        CURL* e = curl_easy_init();
        if (!e) {
            // A failed setup takes the same way through finish(), so the caller learns of it from
            // poll() like any other failure.
            t->error = "the request could not be set up";
            finish(std::move(t));
            return;
        }
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, t->limits.maxRedirects);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->limits.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->limits.totalTimeoutMs);
        // Stops an answer whose announced length is too large before its body arrives; collect()
        // catches those that announce none or unpack to more.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limits.maxBytes));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Compressed answers are welcome; the size cap counts what they unpack to.
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        if (!userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            t->error = "the request could not be started";
            curl_easy_cleanup(e);
            t->easy = nullptr;
            finish(std::move(t));
            return;
        }
        running.push_back(std::move(t));
    }

    void finish(std::unique_ptr<Transfer> t) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(t));
    }

    void ended(CURL* easy, CURLcode code) {
        auto it = running.begin();
        while (it != running.end() && (*it)->easy != easy) ++it;
        if (it == running.end()) return;
        std::unique_ptr<Transfer> t = std::move(*it);
        running.erase(it);
        curl_multi_remove_handle(multi, easy);
        // Must be read before the handle is cleaned up. It stays 0 when no answer came.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t->status);
        if (code != CURLE_OK || t->tooBig) {
            t->error = describe(*t, code);
        } else if (t->status < 200 || t->status > 299) {
            // Curl counts a 404 as a completed transfer, so the status decides here.
            t->error = "the server answered " + std::to_string(t->status);
        } else {
            t->ok = true;
        }
        if (!t->ok) t->body.clear();
        curl_easy_cleanup(easy);
        t->easy = nullptr;
        finish(std::move(t));
    }

    void run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                // Taken out under the lock but started after it: start() may call finish(), which
                // locks the same mutex and would deadlock.
                for (auto& t : queued) fresh.push_back(std::move(t));
                queued.clear();
            }
            for (auto& t : fresh) start(std::move(t));
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                // The handle and result are passed by value, since the message is no longer valid
                // once ended() removes the handle.
                if (msg->msg == CURLMSG_DONE) ended(msg->easy_handle, msg->data.result);
            }
            // Woken at once by a new request or by the end; otherwise curl's own timers.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    std::string userAgent;
    CURLM* multi = nullptr;
    std::thread thread;
    mutable std::mutex mutex;
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> queued;   // guarded by mutex
    std::vector<std::unique_ptr<Transfer>> finished;  // guarded by mutex
    int unfinished = 0;                               // guarded by mutex: queued, running or finished
    std::list<std::unique_ptr<Transfer>> running;     // the worker's own
};

WebClient::WebClient(std::string userAgent) : userAgent_(std::move(userAgent)) {}

// Defined here, where Worker is a complete type that unique_ptr can delete.
WebClient::~WebClient() = default;

std::shared_ptr<const WebRequest> WebClient::get(const std::string& url, const WebLimits& limits) {
    auto request = std::make_shared<WebRequest>();
    request->url_ = url;
    request->limits_ = limits;
    // The worker starts with the first request, so a game that asks for nothing runs none.
    if (!worker_) worker_ = std::make_unique<Worker>(userAgent_);
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->url = url;
    t->limits = limits;
    worker_->add(std::move(t));
    return request;
}

void WebClient::poll() {
    if (!worker_) return;
    std::vector<std::unique_ptr<Transfer>> done;
    {
        std::lock_guard lock(worker_->mutex);
        // The swap keeps the lock short; the answers are handed over and logged without holding up
        // the worker.
        done.swap(worker_->finished);
        worker_->unfinished -= static_cast<int>(done.size());
    }
    for (auto& t : done) {
        WebRequest& r = *t->request;
        // Set for failures too, so a caller can tell a 404 from a server that was not reached.
        r.status_ = t->status;
        if (t->ok) {
            r.body_ = std::move(t->body);
            r.state_ = WebRequest::State::Answered;
        } else {
            r.error_ = t->error;
            r.state_ = WebRequest::State::Failed;
            Logs::device("web request " + t->url + " failed: " + t->error);
        }
    }
}

bool WebClient::idle() const {
    if (!worker_) return true;
    std::lock_guard lock(worker_->mutex);
    // The count falls only in poll(), so a finished answer still waiting for delivery keeps the
    // client busy.
    return worker_->unfinished == 0;
}

}  // namespace letrario
