/*
 * Tests TMailConnectThread, which runs a mail connection's Connect on a worker thread and reports
 * the outcome through the Completed signal as a return code and a result string. RunToCompletion
 * starts a thread and runs a local event loop until Completed arrives or a 30-second timer gives
 * up. It records what the slot saw while the thread object still exists. The tests use
 * FakeMailConnection or a subclass of it to drive each outcome: success, a raised program
 * exception, a foreign exception and a connection left disconnected. They also check self-deletion
 * with FreeOnTerminate and the process-wide Running pointer, and that a detached thread stays
 * silent.
 */
#include "providers/MailConnectThread.h"

#include "support/FakeMailConnection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the Completed slot observed. delivered stays false when the timer, not the signal, ended
// the loop, so callers assert on it before trusting the other fields.
struct Completion
{
    bool delivered = false;
    bool onMainThread = false;
    int returnValue = 0;
    QString resultString;
};

// Runs the thread and waits (bounded) for Completed.
Completion RunToCompletion(TMailConnectThread &thread)
{
    Completion completion;
    QEventLoop loop;
    // The slot reads ReturnValue and ResultString inside the handler, before any deferred deletion
    // of a free-on-terminate thread can run.
    QObject::connect(&thread, &TMailConnectThread::Completed, &loop, [&](TMailConnectThread *t) {
        completion.delivered = true;
        completion.onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        completion.returnValue = t->ReturnValue();
        completion.resultString = t->ResultString();
        loop.quit();
    });
    // The bound turns a lost Completed signal into delivered == false instead of a hung test.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // The connection is made before start, so even a thread that finishes at once cannot emit
    // before the slot exists.
    thread.start();
    loop.exec();
    return completion;
}

}  // namespace

// Table-driven: each outcome of the fake's Connect is paired with the return code and result
// string it must produce.
TEST(MailConnectThread, ReturnValueAndResultString)
{
    using Outcome = FakeMailConnection::ConnectOutcome;
    // returnValue 2 means connected, and 3 covers every failure in this table. resultString is
    // empty unless an exception carried a message.
    struct Case
    {
        const char *name;
        Outcome outcome;
        QString error;
        int returnValue;
        QString resultString;
    };
    // The "returned unconnected" case has Connect return normally but leave the connection
    // disconnected. It still gives 3, so the result depends on the connection's state and not only
    // on whether Connect threw.
    const QList<Case> cases = {
        {"connected", Outcome::Succeed, {}, 2, {}},
        {"raised", Outcome::Raise, u"No GMail login. Please check settings."_s, 3,
         u"Exception: No GMail login. Please check settings."_s},
        // The message is used as it is, placeholders and all.
        {"raised with %1", Outcome::Raise, u"bad %1 %2"_s, 3, u"Exception: bad %1 %2"_s},
        {"returned unconnected", Outcome::StayDisconnected, {}, 3, {}},
    };
    for (const Case &c : cases) {
        auto connection = std::make_shared<FakeMailConnection>();
        connection->SetConnectOutcome(c.outcome, c.error);
        TMailConnectThread thread(connection);
        // Before start the return value already reads 3, the failure code, so only a completed
        // successful connect can change it to 2.
        EXPECT_EQ(thread.ReturnValue(), 3) << c.name;

        // A fresh connection and thread per case keeps the counts and results of one case out of
        // the next.
        const Completion completion = RunToCompletion(thread);
        ASSERT_TRUE(completion.delivered) << c.name;
        EXPECT_TRUE(completion.onMainThread) << c.name;
        EXPECT_EQ(completion.returnValue, c.returnValue) << c.name;
        EXPECT_EQ(completion.resultString, c.resultString) << c.name;
        // Exactly one Connect per run: the thread makes no retry, even after a failure.
        EXPECT_EQ(connection->ConnectCount(), 1) << c.name;
    }
}

namespace {

// Throws std::runtime_error, which is not the program's Exception type, so the thread's catch for
// other exceptions is exercised.
class ThrowingConnection : public FakeMailConnection
{
public:
    void Connect() override { throw std::runtime_error("socket closed"); }
};

}  // namespace

TEST(MailConnectThread, ForeignErrorIsCaught)
{
    TMailConnectThread thread(std::make_shared<ThrowingConnection>());
    const Completion completion = RunToCompletion(thread);
    ASSERT_TRUE(completion.delivered);
    EXPECT_EQ(completion.returnValue, 3);
    // A foreign exception gets the "Error: " prefix with its what() text, while the program's own
    // Exception gets "Exception: ".
    EXPECT_EQ(completion.resultString, u"Error: socket closed"_s);
}

// A thread that frees itself drops its reference to the connection and
// clears the process-wide reference to it.
TEST(MailConnectThread, FreeOnTerminateReleasesTheConnection)
{
    auto connection = std::make_shared<FakeMailConnection>();
    // The weak_ptr owns nothing, so it expires only when the last shared owner, here the thread,
    // lets go.
    const std::weak_ptr<FakeMailConnection> watch = connection;
    // The only strong reference is moved into the thread, so the expired check below reflects the
    // thread alone.
    auto *thread = new TMailConnectThread(std::move(connection));
    thread->SetFreeOnTerminate(true);
    // Registers the thread as the process-wide running one, which completion must clear.
    TMailConnectThread::SetRunning(thread);
    ASSERT_EQ(TMailConnectThread::Running(), thread);
    // QPointer turns null when the object is deleted, which shows the thread freed itself.
    const QPointer<TMailConnectThread> guard = thread;

    ASSERT_TRUE(RunToCompletion(*thread).delivered);
    // The local loop quit before deferred deletions were processed; this flushes them so the
    // self-deletion happens now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TMailConnectThread::Running(), nullptr);
}

// A detached thread tells nobody and still frees itself.
TEST(MailConnectThread, DetachedThreadCompletesSilently)
{
    auto connection = std::make_shared<FakeMailConnection>();
    // Connect is held before start and released only after Detach below, so Detach is called while
    // the connect has not yet been let through.
    connection->HoldConnect();
    auto *thread = new TMailConnectThread(connection);
    const QPointer<TMailConnectThread> guard = thread;
    bool heard = false;
    // Connected without a context object; heard must stay false after Detach.
    QObject::connect(thread, &TMailConnectThread::Completed, [&heard] { heard = true; });
    QEventLoop loop;
    // With no Completed to wait for, the loop ends when the thread destroys itself, or after the
    // 30-second timer.
    QObject::connect(thread, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);

    thread->start();
    thread->Detach();
    connection->ReleaseConnect();
    loop.exec();

    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(heard);
    // Detaching stops the report, but the connect still runs to its end.
    EXPECT_TRUE(connection->Connected());
}
