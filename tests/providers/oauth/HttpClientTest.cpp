/*
 * Checks that THttpClient gives up on a server that answers too slowly. Each test points the
 * client at a local fake server whose /slow route trickles a 4000-byte JSON body, one step every
 * 50 ms, and compares the exception text that ErrorOf captures. The limit that ends the request
 * comes from the client's own TotalMs, from a TTimeLimits::CallScope budget, or from a
 * TCancellation flag set by another thread.
 */
#include "providers/oauth/HttpClient.h"

#include "providers/Cancellation.h"
#include "providers/TimeLimits.h"
#include "support/FakeEwsServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTrickleMs = 50;
// 4000 bytes at one every 50 ms: more than three minutes if nothing ends it.
const QByteArray kLongAnswer(4000, 'x');

// Runs the request and returns the Message of the Exception it throws. If the request returns
// normally, it returns a marker text instead, so each test can check a failure with a single
// EXPECT_EQ.
QString ErrorOf(const std::function<void()> &request)
{
    try {
        request();
    } catch (const Exception &e) {
        return e.Message();
    }
    return u"(no error)"_s;
}

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeEwsServer::Reply trickle;
        trickle.ContentType = "application/json";
        trickle.Body = kLongAnswer;
        trickle.TrickleMs = kTrickleMs;
        server.On(u"/slow"_s, trickle);
        // ASSERT_TRUE in SetUp stops the test if the server cannot start, and prints the server's
        // Error text.
        ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    }

    QString Url() const { return server.BaseUrl() + u"/slow"_s; }

    FakeEwsServer server{FakeEwsServer::Options{.RouteByPath = true}};
};

} // namespace

TEST_F(HttpClientTest, ATricklingAnswerEndsAtTheTotalLimitWhichTheMessageNames)
{
    THttpClient http;
    EXPECT_EQ(http.TotalMs, TTimeLimits::DefaultRequestMs);
    // A 1500 ms limit against a trickle of more than three minutes. The message names this limit
    // as 2 s.
    http.TotalMs = 1500;
    EXPECT_EQ(ErrorOf([&] { http.Get(Url(), {}); }), u"no complete answer within 2 s from 127.0.0.1"_s);
    EXPECT_EQ(ErrorOf([&] { http.Post(Url(), {}, "{}", "application/json"); }),
              u"no complete answer within 2 s from 127.0.0.1"_s);
}

TEST_F(HttpClientTest, TheCallsBudgetCutsARequestAndIsNamedOnceSpent)
{
    THttpClient http; // 60 s of its own
    // The 1200 ms call budget is shorter than the client's own 60 s, so the budget is what ends
    // the request. The message again names 2 s.
    const TTimeLimits::CallScope budget(1200);
    EXPECT_EQ(ErrorOf([&] { http.Get(Url(), {}); }), u"no complete answer within 2 s from 127.0.0.1"_s);
    // Spent: the next request of the call does not even start.
    server.ClearRequests();
    EXPECT_EQ(ErrorOf([&] { http.Get(Url(), {}); }), u"no complete answer within 2 s from 127.0.0.1"_s);
    // The list is empty because the spent budget ended the second Get before it reached the
    // server.
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(HttpClientTest, CancelEndsATricklingRequest)
{
    std::atomic<bool> cancel = false;
    std::atomic<bool> done = false;
    QString error;
    std::thread request([&] {
        // The cancellation flag is installed inside the thread that runs the request.
        const TCancellation::Scope scope(&cancel);
        THttpClient http;
        error = ErrorOf([&] { http.Get(Url(), {}); });
        done = true;
    });
    // Once the server trickles, cancel; the request ends long before the
    // trickle would.
    for (int i = 0; i < 500 && server.Requests().isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop gives the request up to about 5 s (500 polls of 10 ms) to reach the server before
    // the flag is set.
    EXPECT_FALSE(server.Requests().isEmpty());
    cancel = true;
    // The request then has up to about 10 s to end.
    for (int i = 0; i < 1000 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(done);
    if (!done)
        server.Stop(); // lets the request end so the thread can be joined
    request.join();
    EXPECT_EQ(error, u"The operation was cancelled."_s);
}
