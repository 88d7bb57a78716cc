/*
 * Drives TMailConnectionController through a fake connection factory: each connection it makes
 * takes its Connect outcome from the fixture's queue in order, may be held inside Connect until
 * released, and is kept in a list so its counts stay readable after the controller drops it.
 * Warnings and errors the controller emits are collected as text. With a true second argument
 * CheckMailConnection waits for the outcome, and in these tests only calls with a true first
 * argument warn. Each test ends by releasing held connects, shutting down and waiting until no
 * attempt thread runs.
 */
#include "app/MailConnectionController.h"

#include "common/Exception.h"
#include "providers/MailConnectThread.h"
#include "providers/MailConnectionFactory.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using Outcome = FakeMailConnection::ConnectOutcome;
using C = TMailConnectionController;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Last line of every connection error expected here.
const QString kAdvice = u"Please check settings or contact your system administrator."_s;

// Runs the event loop until `done` holds; gives up after 30 s so a broken
// build fails instead of hanging.
bool PollUntil(const std::function<bool()> &done)
{
    // Limit in milliseconds.
    const QDeadlineTimer deadline(30000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Lets queued signals from the attempt's thread reach the controller, waiting up to 20 ms
        // per pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class MailConnectionControllerTest : public ::testing::Test
{
protected:
    MailConnectionControllerTest()
    {
        // Set before any check so that error texts name SMTP.
        TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
        // The type argument is ignored; with the queue empty a connection keeps the fake's default
        // outcome, and "boom" is the reason a raising Connect reports.
        controller.SetConnectionFactory([this](int) {
            auto connection = std::make_shared<FakeMailConnection>();
            if (!outcomes.isEmpty())
                connection->SetConnectOutcome(outcomes.takeFirst(), u"boom"_s);
            if (holdConnect)
                connection->HoldConnect();
            made.append(connection);
            return connection;
        });
        QObject::connect(&controller, &C::WarningRequested, [this](const QString &text) {
            warnings.append(text);
        });
        QObject::connect(&controller, &C::ErrorRequested, [this](const QString &text) { errors.append(text); });
    }

    // Held connects are released first so the attempt thread can finish; the final wait leaves no
    // thread behind for the next test, which some tests check through Running().
    ~MailConnectionControllerTest() override
    {
        for (const auto &connection : std::as_const(made))
            connection->ReleaseConnect();
        controller.Shutdown();
        PollUntil([] { return TMailConnectThread::Running() == nullptr; });
    }

    // True once the state leaves Connecting, false if that outlasts the poll limit.
    bool AttemptEnded()
    {
        return PollUntil([this] { return controller.State() != C::StateConnecting; });
    }

    TempSettingsStore store;
    C controller;
    QList<Outcome> outcomes;
    bool holdConnect = false;
    QList<std::shared_ptr<FakeMailConnection>> made;
    QStringList warnings;
    QStringList errors;
};

} // namespace

// The first check returns false at once and leaves the attempt running; once it succeeds, a check
// returns true without making a second connection.
TEST_F(MailConnectionControllerTest, ConnectsInTheBackgroundAndStaysAvailable)
{
    outcomes = {Outcome::Succeed};
    EXPECT_EQ(controller.State(), C::StateUnknown);
    EXPECT_FALSE(controller.CheckMailConnection(true, false));
    EXPECT_EQ(controller.State(), C::StateConnecting);
    ASSERT_TRUE(AttemptEnded());

    EXPECT_EQ(controller.State(), C::StateAvailable);
    EXPECT_TRUE(controller.CheckMailConnection(true, false));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->ConnectCount(), 1);
    EXPECT_EQ(controller.MailConnection(), made[0]);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MailConnectionControllerTest, FailedAttemptIsReportedWithItsReason)
{
    struct Case
    {
        Outcome outcome;
        QString message;
    };
    // Error text is the SMTP line, then the raised reason with its line break when there is one,
    // then the advice.
    const Case cases[] = {
        {Outcome::Raise, u"No connection to SMTP\r\nException: boom\r\n"_s + kAdvice},
        // Nothing raised: no empty line for the missing reason.
        {Outcome::StayDisconnected, u"No connection to SMTP\r\n"_s + kAdvice},
    };
    for (const Case &c : cases) {
        // Dropping the previous connection and resetting the state makes each case start with a
        // new connection.
        controller.DisposeConnection();
        controller.SetState(C::StateUnknown);
        errors.clear();
        outcomes = {c.outcome};

        controller.CheckMailConnection(false, false);
        ASSERT_TRUE(AttemptEnded());
        EXPECT_EQ(controller.State(), C::StateNotAvailable);
        EXPECT_EQ(errors, QStringList{c.message});
    }
}

// Four queued outcomes: the first check uses one and three timer ticks use the rest, the third
// tick succeeding.
TEST_F(MailConnectionControllerTest, TimerRetriesSilentlyWithANewConnectionUntilOneSucceeds)
{
    outcomes = {Outcome::Raise, Outcome::Raise, Outcome::StayDisconnected, Outcome::Succeed};
    controller.CheckMailConnection(true, false);
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(errors.size(), 1);

    for (int retry = 1; retry <= 3; ++retry) {
        controller.UtmrConnectToMailProviderTimer();
        ASSERT_TRUE(AttemptEnded());
        ASSERT_EQ(made.size(), retry + 1);
        // The failed connection was freed and dropped before the new attempt.
        EXPECT_EQ(made[retry - 1]->FreeCount(), 1);
        EXPECT_EQ(controller.MailConnection(), made[retry]);
    }
    EXPECT_EQ(controller.State(), C::StateAvailable);
    EXPECT_EQ(errors.size(), 1) << "repeated failures of one run report once";

    // Available: the timer leaves the connection alone.
    controller.UtmrConnectToMailProviderTimer();
    EXPECT_EQ(made.size(), 4);
    EXPECT_EQ(made[3]->FreeCount(), 0);
}

// After a failure the interval is still the default; with an interval of 1 the started timer
// retries by itself until the queued success arrives, without a second error.
TEST_F(MailConnectionControllerTest, ReconnectTimerFiresOnItsOwn)
{
    outcomes = {Outcome::Raise, Outcome::Succeed};
    controller.CheckMailConnection(false, false);
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(controller.ReconnectInterval(), C::DefaultReconnectInterval);

    controller.SetReconnectInterval(1);
    controller.StartReconnectTimer();
    ASSERT_TRUE(PollUntil([this] { return controller.State() == C::StateAvailable; }));
    EXPECT_EQ(made.size(), 2);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(MailConnectionControllerTest, MessagesWhileConnectingAndWhenNotAvailable)
{
    // Connect is held so the first attempt stays in Connecting while the checks below run.
    holdConnect = true;
    outcomes = {Outcome::Raise, Outcome::Succeed};
    controller.CheckMailConnection(false, false);
    ASSERT_EQ(controller.State(), C::StateConnecting);

    // While the attempt runs nobody starts another one on the same connection.
    EXPECT_FALSE(controller.CheckMailConnection(true, false));
    EXPECT_FALSE(controller.CheckMailConnection(false, false));
    EXPECT_EQ(warnings, QStringList{u"Trying to connect to email provider. Please wait."_s});
    made[0]->ReleaseConnect();
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(made[0]->ConnectCount(), 1);
    EXPECT_EQ(controller.State(), C::StateNotAvailable);

    // Not available: warn, then try again at once with the same connection.
    holdConnect = false;
    // Same connection, new outcome: the retry below reuses it, as a made.size() of 1 confirms.
    made[0]->SetConnectOutcome(Outcome::Succeed);
    warnings.clear();
    EXPECT_FALSE(controller.CheckMailConnection(true, false));
    EXPECT_EQ(warnings, QStringList{u"Email provider is not available."_s});
    made[0]->ReleaseConnect();
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(controller.State(), C::StateAvailable);
    EXPECT_EQ(made.size(), 1);
}

// With waiting, the call returns the attempt's result and leaves no attempt thread.
TEST_F(MailConnectionControllerTest, WaitingReturnsTheOutcome)
{
    outcomes = {Outcome::Succeed};
    EXPECT_TRUE(controller.CheckMailConnection(false, true));
    EXPECT_EQ(controller.State(), C::StateAvailable);
    EXPECT_EQ(TMailConnectThread::Running(), nullptr);

    controller.DisposeConnection();
    controller.SetState(C::StateUnknown);
    outcomes = {Outcome::Raise};
    EXPECT_FALSE(controller.CheckMailConnection(false, true));
    EXPECT_EQ(controller.State(), C::StateNotAvailable);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(TMailConnectThread::Running(), nullptr);
}

// CreateMailConnection does not know type 5; the controller reports that, keeps StateUnknown and
// holds no connection or thread.
TEST_F(MailConnectionControllerTest, UnknownConnectionTypeStartsNothing)
{
    TApplicationSettings::SetConnectionType(5);
    controller.SetConnectionFactory([](int type) { return CreateMailConnection(type); });
    EXPECT_FALSE(controller.CheckMailConnection(false, false));
    EXPECT_EQ(errors, QStringList{UnknownConnectionTypeMessage()});
    EXPECT_EQ(controller.State(), C::StateUnknown);
    EXPECT_EQ(controller.MailConnection(), nullptr);
    EXPECT_EQ(TMailConnectThread::Running(), nullptr);
}

TEST_F(MailConnectionControllerTest, AFactoryThatRaisesLeavesTheProviderNotAvailable)
{
    // The exception's text takes the place of the reason in the error message.
    controller.SetConnectionFactory([](int) -> TMailConnectionPtr { throw Exception(u"no client"_s); });
    EXPECT_FALSE(controller.CheckMailConnection(false, false));
    EXPECT_EQ(controller.State(), C::StateNotAvailable);
    EXPECT_EQ(errors, QStringList{u"No connection to SMTP\r\nno client\r\n"_s + kAdvice});
}

// Shutdown of a connected controller frees its connection once and clears it.
TEST_F(MailConnectionControllerTest, ShutdownFreesTheConnectionButNotUnderARunningAttempt)
{
    outcomes = {Outcome::Succeed};
    controller.CheckMailConnection(false, true);
    const auto connected = made[0];
    controller.Shutdown();
    EXPECT_EQ(connected->FreeCount(), 1);
    EXPECT_EQ(controller.MailConnection(), nullptr);

    // An attempt still inside Connect: the connection is only dropped, and the
    // attempt's end no longer reaches the controller.
    controller.SetState(C::StateUnknown);
    holdConnect = true;
    controller.CheckMailConnection(false, false);
    const auto connecting = made[1];
    controller.Shutdown();
    EXPECT_EQ(connecting->FreeCount(), 0);
    connecting->ReleaseConnect();
    ASSERT_TRUE(PollUntil([] { return TMailConnectThread::Running() == nullptr; }));
    EXPECT_EQ(controller.State(), C::StateConnecting);
    EXPECT_TRUE(errors.isEmpty());
}
