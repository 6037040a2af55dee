/*
 * Runs WebClient against a small server on the loopback address. A test sets the server's routes,
 * get() hands back a request, and waitFor() calls poll() until that request is done; only then are
 * its body, status or error and the captured log lines checked. The limits come from quick(), and
 * tests that need another limit change a copy.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/WebClient.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace letrario {
namespace {

using test::LoopbackServer;

// Polls as the engine does between frames until the request is done (or a generous guard
// passes, so that a broken client fails the test instead of hanging it).
void waitFor(WebClient& client, const WebRequest& request) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // When the guard passes, the loop simply ends without failing anything, so the callers check
    // done() or ok() themselves.
    while (!request.done() && std::chrono::steady_clock::now() < guard) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The failure cases look for these numbers in the log: "within 400 ms", "larger than 65536" (64 *
// 1024) and "more than 3 redirects". A change here needs the same change there.
WebLimits quick() {
    WebLimits l;
    l.connectTimeoutMs = 2000;
    l.totalTimeoutMs = 400;
    l.maxBytes = 64 * 1024;
    l.maxRedirects = 3;
    return l;
}

TEST(WebClientTest, AnAnswerArrivesBetweenFramesNotBefore) {
    LoopbackServer server;
    server.route("/hello", {200, "[\"hi\"]"});
    WebClient client("Letrario/test");
    // The route is set without the query, yet it answers this address, and the server records the
    // query as it was sent.
    auto request = client.get(server.url("/hello?x=1"), quick());
    EXPECT_FALSE(request->done()) << "nothing is answered until poll()";
    waitFor(client, *request);
    ASSERT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->body(), "[\"hi\"]");
    EXPECT_EQ(request->status(), 200);
    EXPECT_TRUE(client.idle());
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/hello?x=1"});
}

TEST(WebClientTest, ARedirectWithinTheLimitIsFollowed) {
    LoopbackServer server;
    // The target is a bare path, so the client has to resolve it against the address it asked
    // first.
    server.route("/old", {302, "", {{"Location", "/new"}}});
    server.route("/new", {200, "moved here"});
    WebClient client;
    auto request = client.get(server.url("/old"), quick());
    waitFor(client, *request);
    ASSERT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->body(), "moved here");
}

struct FailureCase {
    const char* name;
    LoopbackServer::Answer answer;
    const char* why;  // a piece of the log line
};

// gtest prints a parameter through this function; without it a failing case would show up as a
// dump of the object's bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WebClientFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WebClientFailureTest, FailsWithOneLogLineAndNoBody) {
    LoopbackServer server;
    server.route("/m", GetParam().answer);
    test::CapturedLogs logs;
    WebClient client;
    auto request = client.get(server.url("/m"), quick());
    waitFor(client, *request);
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->body(), "");
    // An ASSERT, because the lines below index the first entry and must not run on an empty list.
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find(server.url("/m")), std::string::npos) << logs.lines()[0];
    EXPECT_NE(logs.lines()[0].find(GetParam().why), std::string::npos) << logs.lines()[0];
}

// The 500 case carries a well-formed body to show that the status alone makes it fail. The looping
// case sends /m back to /m, so the limit of three is passed whatever the server does next. The
// names go through caseName because gtest takes no spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Answers, WebClientFailureTest,
    ::testing::Values(FailureCase{"not found", {404, "no such page"}, "answered 404"},
                      FailureCase{"server error", {500, "[\"a\",\"1\",\"b\",\"c\",\"d\"]"}, "answered 500"},
                      FailureCase{"slow past the timeout", {200, "[]", {}, 30.0}, "within 400 ms"},
                      FailureCase{"ten megabytes", {200, std::string(10 * 1024 * 1024, 'x')}, "larger than 65536"},
                      FailureCase{"redirects in a loop", {302, "", {{"Location", "/m"}}}, "more than 3 redirects"},
                      FailureCase{"cut off", {200, std::string(1000, 'y'), {}, 0, 100}, "remaining"}),
    [](const auto& info) { return test::caseName(info.param.name); });

// Without a length the cap is kept while the answer comes in.
TEST(WebClientTest, AnAnswerOfUnknownLengthIsCutAtTheCap) {
    LoopbackServer server;
    server.route("/big", {200, std::string(200 * 1024, 'z'), {}, 0, -1, false});
    WebClient client;
    WebLimits limits = quick();
    // Far below the 65536 of quick(), so the number in the error proves that the limit given with
    // this request was the one applied.
    limits.maxBytes = 1000;
    auto request = client.get(server.url("/big"), limits);
    waitFor(client, *request);
    EXPECT_FALSE(request->ok());
    EXPECT_NE(request->error().find("larger than 1000"), std::string::npos) << request->error();
}

TEST(WebClientTest, NoServerAndOtherSchemesFail) {
    // Captured once outside the loop, so that the count at the end covers the three failures
    // together.
    test::CapturedLogs logs;
    WebClient client;
    const std::string down = "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/m";
    for (const std::string& url : {down, std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x")}) {
        auto request = client.get(url, quick());
        waitFor(client, *request);
        ASSERT_TRUE(request->done()) << url;
        EXPECT_FALSE(request->ok()) << url;
        EXPECT_TRUE(logs.contains(url)) << url;
    }
    EXPECT_EQ(logs.lines().size(), 3u) << "one line per failure";
}

// A client that goes away with a request still running does not wait for it.
TEST(WebClientTest, GoingAwayAbandonsWhatIsRunning) {
    LoopbackServer server;
    server.route("/slow", {200, "late", {}, 30.0});
    auto client = std::make_unique<WebClient>();
    WebLimits patient = quick();
    // The 400 ms of quick() could end the request before the client goes away; a minute cannot.
    patient.totalTimeoutMs = 60000;
    auto request = client->get(server.url("/slow"), patient);
    // Waits up to 5000 * 2 ms, ten seconds, for the request to reach the server. poll() is not
    // called, so the transfer has to start without it.
    for (int i = 0; i < 5000 && server.requests().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    client.reset();
    // The request is held here beyond the life of its client and must still be readable, and still
    // unfinished.
    EXPECT_FALSE(request->done());
}

}  // namespace
}  // namespace letrario
