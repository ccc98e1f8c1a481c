/*
 * Runs the HTTP client against small servers on the local machine. A request is started by Get or
 * Send and moves on only when Http::Update is called, so the tests play the frame loop: update,
 * sleep a little, look at the request. They cover how a request ends, by answer, error, timeout,
 * cancel or shutdown, and how much of a body one update may read and one request may hold.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/platform/Http.h"
#include "publisher/LocalServer.h"

using engine::Http;
using engine::HttpOptions;

namespace {

// A local server answering "/hello".
struct LocalServer : testing_support::LocalServer {
    LocalServer() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        Start();
    }
};

// A server whose "/endless" body never ends and whose "/big" body is `bigBytes` long.
struct BodyServer : testing_support::LocalServer {
    explicit BodyServer(size_t bigBytes) : big(bigBytes, 'b') {
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // A chunked body has no announced length, and the provider is called again as long as
            // the sink takes data, so only the client can end it.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                static const std::string block(16384, 'e');
                return sink.write(block.data(), block.size());
            });
        });
        // The handler reads big through this, so the object must stay where it is while the server
        // runs.
        server.Get("/big", [this](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/plain"); });
        Start();
    }
    std::string big;
};

// Polls as the frame loop would, for at most `frames` frames of ~5 ms.
void PollUntilDone(const engine::HttpRequest& r, int frames = 2000) {
    // The bound makes a stuck request fail the test instead of hanging it: 2000 frames of 5 ms are
    // about ten seconds.
    for (int i = 0; i < frames && !r.isDone(); ++i) {
        Http::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

TEST(HttpTest, GetAnswersTextAndStatusErrors) {
    LocalServer local;
    auto ok = Http::Get(local.Url("/hello"));
    auto missing = Http::Get(local.Url("/nothing"));
    PollUntilDone(*ok);
    PollUntilDone(*missing);
    ASSERT_TRUE(ok->isDone());
    EXPECT_FALSE(ok->isError()) << ok->error();
    EXPECT_EQ(ok->text(), "hi");
    EXPECT_EQ(ok->responseCode(), 200);
    ASSERT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->isError());
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(Http::pendingCount(), 0);
}

TEST(HttpTest, RefusedAndUnsupportedAddressesFinishWithAnError) {
    int port;
    {
        // The inner scope ends the server but keeps its port number, which gives an address where
        // nothing should be listening.
        LocalServer gone;
        port = gone.port;
    }
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(port) + "/", std::string("file:///etc/passwd")}) {
        auto r = Http::Get(url);
        PollUntilDone(*r);
        EXPECT_TRUE(r->isDone()) << url;
        EXPECT_TRUE(r->isError()) << url;
        EXPECT_TRUE(r->text().empty()) << url;
    }
}

TEST(HttpTest, AHangingServerNeverHoldsAFrameAndTimesOut) {
    // Accepts connections (the kernel does) and never answers.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname below reads it back for the
    // address.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 8), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    auto r = Http::Get(url, HttpOptions{300, 300});
    Http::Update();
    EXPECT_FALSE(r->isDone());  // Update came back while the server still owes the answer
    PollUntilDone(*r);
    EXPECT_TRUE(r->isError());
    ::close(fd);
}

TEST(HttpTest, ShutdownAbortsWhatIsPending) {
    LocalServer local;
    auto r = Http::Get(local.Url("/hello"));
    // The request object outlives the shutdown through the caller's pointer, so it has to be left
    // finished and readable.
    Http::Shutdown();
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->isError());
    EXPECT_EQ(Http::pendingCount(), 0);
}

TEST(HttpTest, ARequestCapsItsAnswerAndCanBeCancelled) {
    testing_support::LocalServer local;
    local.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    local.Start();
    HttpOptions capped;
    // The server answers with 64 KiB, far over this cap of 1000 bytes.
    capped.maxResponseBytes = 1000;
    auto big = Http::Get(local.Url("/big"), capped);
    PollUntilDone(*big);
    EXPECT_TRUE(big->isError());
    EXPECT_LE(big->text().size(), 1000u);

    // Cancel takes effect at once, with no Update in between, and the request leaves the pending
    // count.
    auto cancelled = Http::Get(local.Url("/big"));
    Http::Cancel(cancelled);
    EXPECT_TRUE(cancelled->isError());
    EXPECT_EQ(cancelled->error(), "cancelled");
    EXPECT_EQ(Http::pendingCount(), 0);
    Http::Cancel(cancelled);  // finished already: nothing
}

TEST(HttpTest, EscapeKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Http::Escape("a-Z_0.9~"), "a-Z_0.9~");
    // Each byte outside the kept set becomes a percent sign and two upper-case hex digits, so a
    // space is %20 and a newline %0A.
    EXPECT_EQ(Http::Escape("a b&c=d/\"e\"\n"), "a%20b%26c%3Dd%2F%22e%22%0A");
    // Escaping works on bytes, so one two-byte UTF-8 character gives two escapes.
    EXPECT_EQ(Http::Escape("\xC3\xA9"), "%C3%A9");
}

TEST(HttpTest, ARequestNobodyReadsKeepsNoBodyAndEndsWhenTheAnswerStarts) {
    BodyServer local(1);
    for (int i = 0; i < 5; ++i) Http::Send(local.Url("/endless"), HttpOptions{20000, 5000});
    for (int frame = 0; frame < 400 && Http::pendingCount() > 0; ++frame) {
        Http::Update();
        // Nobody holds these requests, so no body may pile up for them even though the server goes
        // on sending.
        EXPECT_EQ(Http::bufferedBytes(), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Http::pendingCount(), 0);  // long before the 20 s timeout
}

TEST(HttpTest, ReadingIsBoundedPerUpdateAndTheWholeBodyArrives) {
    BodyServer local(3 * 1024 * 1024);
    auto r = Http::Get(local.Url("/big"));
    size_t before = 0;
    int frames = 0;
    while (!r->isDone() && frames < 4000) {
        // Lets the server fill the socket buffers, as a slow frame would.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Http::Update();
        ++frames;
        // Text may grow in one update by the set amount plus 64 KiB of slack, since the last read
        // can pass the limit.
        EXPECT_LE(r->text().size() - before, Http::kBytesPerUpdate + 64 * 1024) << "frame " << frames;
        before = r->text().size();
    }
    ASSERT_TRUE(r->isDone());
    EXPECT_FALSE(r->isError()) << r->error();
    EXPECT_EQ(r->text(), local.big);
    // The same bound from the other side: 3 MiB cannot arrive in fewer updates than its size
    // divided by the most one update may add.
    EXPECT_GE(frames, static_cast<int>(local.big.size() / (Http::kBytesPerUpdate + 64 * 1024)));
}

TEST(HttpTest, AResponseOverTheCapEndsWithAnError) {
    // A single byte over the default cap is enough to end the request with an error.
    BodyServer local(Http::kMaxResponseBytes + 1);
    auto r = Http::Get(local.Url("/big"));
    for (int frame = 0; frame < 4000 && !r->isDone(); ++frame) {
        Http::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(r->isDone());
    EXPECT_TRUE(r->isError());
    EXPECT_NE(r->error().find("larger than"), std::string::npos) << r->error();
    EXPECT_LE(r->text().size(), Http::kMaxResponseBytes);
}
