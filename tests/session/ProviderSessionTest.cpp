/*
 * Drives TProviderSession through fake connections to check its connection states (Unknown,
 * Connecting, Available, NotAvailable), the worker on which provider calls run, and the messages
 * it asks the user interface to show. The fixture installs a factory that builds a
 * FakeMailConnection for each attempt, hands it the next queued connect outcome and the hold and
 * log-in flags, and records it in made. The session's WarningRequested and ErrorRequested texts
 * are gathered into lists. Calls return TProviderOperation objects whose signals the tests collect
 * while PollUntil pumps the event loop until the expected end. Teardown releases held fake calls
 * before destroying the session, then checks that no provider call ran on the main thread.
 */
#include "session/ProviderSession.h"

#include "base/Exception.h"
#include "gateway/MailSMSMessage.h"
#include "providers/OperationProgress.h"
#include "providers/TimeLimits.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using Outcome = FakeMailConnection::ConnectOutcome;
using S = TProviderState;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The closing sentence of each connect error box; the cases below build their expected texts by
// appending it.
const QString kAdvice = u"Please check settings or contact your system administrator."_s;

// Runs the event loop until `done` holds; gives up after 30 s so a broken
// build fails instead of hanging.
bool PollUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(30000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Each round processes events for at most 20 ms, so the deadline is checked often while
        // queued results from the worker are delivered.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// What one operation reported.
struct Outcomes
{
    // The handlers capture this, so an Outcomes must live until its operation has finished; the
    // tests keep each one on the stack until finished is seen. succeeded is a count, not a flag,
    // so a double report would show.
    explicit Outcomes(TProviderOperation *operation)
    {
        QObject::connect(operation, &TProviderOperation::Succeeded, [this] { ++succeeded; });
        QObject::connect(operation, &TProviderOperation::Failed,
                         [this](const QString &error) { failed.append(error); });
        QObject::connect(operation, &TProviderOperation::Finished, [this] { finished = true; });
    }
    int succeeded = 0;
    QStringList failed;
    bool finished = false;
};

class ProviderSessionTest : public ::testing::Test
{
protected:
    ProviderSessionTest()
    {
        // Every fixture test starts with SMTP as the configured type, which is why the expected
        // error texts name SMTP.
        TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::SMTP));
        // The factory ignores the type: each call makes a new fake, gives it the next queued
        // outcome (leaving the fake's own outcome when the queue is empty) with the current raised
        // text, and records it.
        session->SetConnectionFactory([this](int) {
            auto connection = std::make_shared<FakeMailConnection>();
            if (!outcomes.isEmpty())
                connection->SetConnectOutcome(outcomes.takeFirst(), raised);
            // A held connect blocks inside Connect until the test calls ReleaseConnect, which
            // keeps the session in Connecting for as long as a test needs.
            if (holdConnect)
                connection->HoldConnect();
            connection->SetLogsInWithEverySend(logsInWithEverySend);
            made.append(connection);
            return connection;
        });
        QObject::connect(session.get(), &TProviderSession::WarningRequested,
                         [this](const QString &text) { warnings.append(text); });
        QObject::connect(session.get(), &TProviderSession::ErrorRequested,
                         [this](const QString &text) { errors.append(text); });
    }

    ~ProviderSessionTest() override
    {
        // Held fakes are released before the session goes; otherwise its destruction would wait on
        // a worker stuck inside Connect or a search.
        for (const auto &connection : std::as_const(made)) {
            connection->ReleaseConnect();
            connection->ReleaseSearch();
        }
        session.reset();
        // The fakes outlive the session through made, so their thread record can still be read
        // after reset.
        for (const auto &connection : std::as_const(made))
            EXPECT_FALSE(connection->CalledFromMainThread()) << "every call runs on the worker";
    }

    bool AttemptEnded()
    {
        // True as soon as the state is not Connecting, which is also true immediately when no
        // attempt was started, so tests call it only after starting one.
        return PollUntil([this] { return session->State() != S::Connecting; });
    }

    TempSettingsStore store;
    QList<Outcome> outcomes;
    QString raised = u"boom"_s; // what a raising connect says
    bool holdConnect = false;
    bool logsInWithEverySend = false;
    // Every connection the factory built, in order; holding the shared pointers keeps them
    // readable after the session is gone.
    QList<std::shared_ptr<FakeMailConnection>> made;
    QStringList warnings;
    QStringList errors;
    // Declared last, so it is built after, and by default destroyed before, the settings store and
    // the lists its signals append to.
    std::unique_ptr<TProviderSession> session = std::make_unique<TProviderSession>();
};

} // namespace

TEST_F(ProviderSessionTest, ConnectsInTheBackgroundAndStaysAvailable)
{
    outcomes = {Outcome::Succeed};
    EXPECT_EQ(session->State(), S::Unknown);
    // The first check only starts a background attempt and answers false; the state is already
    // Connecting when it returns.
    EXPECT_FALSE(session->CheckMailConnection(true, false));
    EXPECT_EQ(session->State(), S::Connecting);
    ASSERT_TRUE(AttemptEnded());

    EXPECT_EQ(session->State(), S::Available);
    // Once Available, the same call answers true without another connect, as a ConnectCount of one
    // shows.
    EXPECT_TRUE(session->CheckMailConnection(true, false));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->ConnectCount(), 1);
    EXPECT_TRUE(session->HasConnection());
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// A provider whose every send logs in gets no log-in test before a send; its
// network libraries load on the worker meanwhile, ahead of the first request.
TEST_F(ProviderSessionTest, ASendThatLogsInByItselfIsPreparedInsteadOfTested)
{
    logsInWithEverySend = true;
    // For a provider that logs in with every send, this check sets Available at once, without
    // calling Connect.
    ASSERT_TRUE(session->CheckMailConnectionForSend());
    EXPECT_EQ(session->State(), S::Available);
    TSMSRequestOrder order{.SMSGateway = u"gateway@example.com"_s, .text = u"Hi"_s, .phoneNumber = u"+4917155501"_s};
    Outcomes sent(session->SendEMail(TMailSMSMessage(order).OutgoingMail()));
    ASSERT_TRUE(PollUntil([&] { return sent.finished; }));
    EXPECT_EQ(sent.succeeded, 1);
    ASSERT_EQ(made.size(), 1);
    // Prepare runs first on the worker, then the send; a ConnectCount of zero confirms that no
    // log-in test was made.
    EXPECT_EQ(made[0]->Calls(), (QStringList{u"Prepare"_s, u"Send "_s + TMailSMSMessage(order).Recipient()}));
    EXPECT_EQ(made[0]->ConnectCount(), 0);
}

TEST_F(ProviderSessionTest, FailedAttemptIsReportedWithItsReason)
{
    struct Case
    {
        Outcome outcome;
        QString raised;
        QString message;
    };
    // The reason alone, without the names of our exception classes.
    const Case cases[] = {
        {Outcome::Raise, u"boom"_s, u"No connection to SMTP\r\nboom\r\n"_s + kAdvice},
        {Outcome::Raise, {}, u"No connection to SMTP\r\nUnknown error.\r\n"_s + kAdvice},
        // Nothing raised: no empty line for the missing reason.
        {Outcome::StayDisconnected, u"boom"_s, u"No connection to SMTP\r\n"_s + kAdvice},
    };
    for (const Case &c : cases) {
        // errors is cleared each round so the list holds only this case's message; Reconnect then
        // starts a new attempt with the queued outcome.
        errors.clear();
        outcomes = {c.outcome};
        raised = c.raised;

        session->Reconnect();
        ASSERT_TRUE(AttemptEnded());
        EXPECT_EQ(session->State(), S::NotAvailable);
        EXPECT_EQ(errors, QStringList{c.message});
    }
}

TEST_F(ProviderSessionTest, TimerRetriesSilentlyWithANewConnectionUntilOneSucceeds)
{
    // Three failures, then a success: the check makes the first attempt, and the following timer
    // ticks make the rest.
    outcomes = {Outcome::Raise, Outcome::Raise, Outcome::StayDisconnected, Outcome::Succeed};
    session->CheckMailConnection(true, false);
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(errors.size(), 1);

    for (int retry = 1; retry <= 3; ++retry) {
        // Each tick while NotAvailable frees the failed connection and asks the factory for a new
        // one, so retry k leaves k+1 connections; retry 3 takes the queued success.
        session->UtmrConnectToMailProviderTimer();
        ASSERT_TRUE(AttemptEnded());
        ASSERT_EQ(made.size(), retry + 1);
        // The failed connection was freed and dropped before the new attempt.
        EXPECT_EQ(made[retry - 1]->FreeCount(), 1);
        EXPECT_EQ(made[retry - 1]->Calls(), (QStringList{u"Connect"_s, u"Free"_s}));
    }
    EXPECT_EQ(session->State(), S::Available);
    EXPECT_EQ(errors.size(), 1) << "repeated failures of one run report once";

    // Available: the timer leaves the connection alone.
    session->UtmrConnectToMailProviderTimer();
    // Still four connections: the tick made no fifth one and freed none.
    EXPECT_EQ(made.size(), 4);
    EXPECT_EQ(made[3]->FreeCount(), 0);
}

TEST_F(ProviderSessionTest, ReconnectTimerFiresOnItsOwn)
{
    outcomes = {Outcome::Raise, Outcome::Succeed};
    session->CheckMailConnection(false, false);
    ASSERT_TRUE(AttemptEnded());
    // A failure leaves the interval at its default; the test changes it only afterwards.
    EXPECT_EQ(session->ReconnectInterval(), TProviderSession::DefaultReconnectInterval);

    // An interval of 1 lets the timer fire by itself while PollUntil pumps events; that tick makes
    // the second connection, which takes the queued success.
    session->SetReconnectInterval(1);
    session->StartReconnectTimer();
    ASSERT_TRUE(PollUntil([this] { return session->State() == S::Available; }));
    EXPECT_EQ(made.size(), 2);
    // The timer's retry is silent, so the only error is from the first failure.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ProviderSessionTest, MessagesWhileConnectingAndWhenNotAvailable)
{
    // The held connect keeps the first attempt in Connecting so the calls below meet it.
    holdConnect = true;
    outcomes = {Outcome::Raise, Outcome::Succeed};
    session->CheckMailConnection(false, false);
    ASSERT_EQ(session->State(), S::Connecting);

    // While the attempt runs nobody starts another one on the same connection.
    EXPECT_FALSE(session->CheckMailConnection(true, false));
    EXPECT_FALSE(session->CheckMailConnection(false, false));
    // Two calls but one warning: only the call whose first argument is true warns; both answer
    // false.
    EXPECT_EQ(warnings, QStringList{u"Trying to connect to email provider. Please wait."_s});
    made[0]->ReleaseConnect();
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(made[0]->ConnectCount(), 1);
    // The released connect raises, as queued, so the attempt ends NotAvailable.
    EXPECT_EQ(session->State(), S::NotAvailable);

    // Not available: warn, then try again at once with the same connection.
    holdConnect = false;
    // The same fake is told to succeed next time, because a check while NotAvailable retries on
    // the existing connection instead of asking the factory.
    made[0]->SetConnectOutcome(Outcome::Succeed);
    warnings.clear();
    EXPECT_FALSE(session->CheckMailConnection(true, false));
    // The warning carries the last reason, "boom", through NotAvailableMessage.
    EXPECT_EQ(warnings, QStringList{TProviderSession::NotAvailableMessage(u"boom"_s)});
    made[0]->ReleaseConnect();
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(session->State(), S::Available);
    EXPECT_EQ(made.size(), 1);
}

TEST_F(ProviderSessionTest, WaitingReturnsTheOutcome)
{
    outcomes = {Outcome::Succeed};
    // With the second argument true the call waits for the attempt and returns its result instead
    // of false.
    EXPECT_TRUE(session->CheckMailConnection(false, true));
    EXPECT_EQ(session->State(), S::Available);

    session->Shutdown();
    // Shutdown drops the connection and the manual reset to Unknown makes the next check build a
    // new fake with the queued raise.
    session->SetState(S::Unknown);
    outcomes = {Outcome::Raise};
    EXPECT_FALSE(session->CheckMailConnection(false, true));
    EXPECT_EQ(session->State(), S::NotAvailable);
    // A waiting check that fails still reports its error box.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ProviderSessionTest, UnknownConnectionTypeStartsNothing)
{
    TApplicationSettings::SetConnectionType(6);
    // 6 matches no provider, so the registry's own factory returns null for it.
    session->SetConnectionFactory([](int type) { return TProviderRegistry::Create(type); });
    EXPECT_FALSE(session->CheckMailConnection(false, false));
    EXPECT_EQ(errors, QStringList{TProviderRegistry::UnknownConnectionTypeMessage()});
    // With no connection to try, the state stays Unknown rather than NotAvailable, and the only
    // message is the registry's.
    EXPECT_EQ(session->State(), S::Unknown);
    EXPECT_FALSE(session->HasConnection());

    // Every call then fails at once, without a connection to make it on.
    Outcomes send(session->SendEmail(u"s"_s, u"t"_s, u"r@example.com"_s));
    ASSERT_TRUE(PollUntil([&] { return send.finished; }));
    // With no connection, the operation still finishes, and its failure text is built from the
    // same reason.
    EXPECT_EQ(send.failed, QStringList{u"Email provider is not available: Unknown connection type.\r\n"
                                       u"Settings → Check connection shows each step."_s});
}

// After the first error box, the later "not available" messages (a send, the
// address book, a call without a connection) still say why, until a connect
// succeeds.
TEST_F(ProviderSessionTest, LaterMessagesNameTheLastFailuresReason)
{
    const QString expected = u"Email provider is not available: Connection refused by smtp.example.com:587\r\n"
                             u"Settings → Check connection shows each step."_s;
    outcomes = {Outcome::Raise, Outcome::Succeed};
    raised = u"Connection refused by smtp.example.com:587"_s;
    // The reason starts out empty.
    EXPECT_TRUE(session->LastFailureReason().isEmpty());
    session->CheckMailConnection(true, false);
    ASSERT_TRUE(AttemptEnded());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(raised));
    // The failure's raised text becomes the stored reason.
    EXPECT_EQ(session->LastFailureReason(), raised);

    // The next click warns with the reason, not the bare sentence.
    EXPECT_FALSE(session->CheckMailConnection(true, false));
    EXPECT_EQ(warnings, QStringList{expected});
    ASSERT_TRUE(AttemptEnded());
    // The attempt started by the click ends without a second error box.
    EXPECT_EQ(errors.size(), 1);

    // A call made with no connection fails with the same message.
    session->Shutdown();
    Outcomes send(session->SendEmail(u"s"_s, u"t"_s, u"r@example.com"_s));
    ASSERT_TRUE(PollUntil([&] { return send.finished; }));
    // The call fails through the operation, with the same text as the warning.
    EXPECT_EQ(send.failed, QStringList{expected});

    // A window's failed call replaces the reason; an empty one keeps it.
    session->SetFailed(QString());
    EXPECT_EQ(session->LastFailureReason(), raised);
    session->SetFailed(u"Search refused: 403"_s);
    // A non-empty reason also moves the state to NotAvailable.
    EXPECT_EQ(session->State(), S::NotAvailable);
    EXPECT_EQ(
        session->NotAvailableMessage(),
        u"Email provider is not available: Search refused: 403\r\nSettings → Check connection shows each step."_s);

    // A success clears it.
    session->Reconnect();
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(session->State(), S::Available);
    EXPECT_TRUE(session->LastFailureReason().isEmpty());
    // With no reason the message is only the first sentence, without the settings hint.
    EXPECT_EQ(session->NotAvailableMessage(), u"Email provider is not available."_s);
}

// Settings copied from a computer with the groupware client: no connection
// is made, the reason is told once, and every later click repeats it.
TEST_F(ProviderSessionTest, TheGroupwareProviderWithoutItsClientIsNotTried)
{
    // The test relies on the groupware client being absent where it runs.
    ASSERT_FALSE(TApplicationSettings::IsGroupWiseInstalled());
    TApplicationSettings::SetConnectionType(static_cast<int>(TProviderCode::GroupWise));
    // The session's own way of making connections.
    session = std::make_unique<TProviderSession>();
    QObject::connect(session.get(), &TProviderSession::WarningRequested,
                     [this](const QString &text) { warnings.append(text); });
    QObject::connect(session.get(), &TProviderSession::ErrorRequested,
                     [this](const QString &text) { errors.append(text); });
    // The registry states why the provider cannot be used; that text is the reason in both
    // messages below.
    const QString reason = TProviderRegistry::UnavailableReason(static_cast<int>(TProviderCode::GroupWise));
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_FALSE(session->CheckMailConnection(true, false));
    EXPECT_EQ(session->State(), S::NotAvailable);
    // NoConnectionMessage combines the provider's name with the registry's reason; no connection
    // was made.
    EXPECT_EQ(errors, QStringList{TProviderSession::NoConnectionMessage(u"GroupWise"_s, reason)});
    EXPECT_FALSE(session->HasConnection());

    // The timer tick makes no attempt either, and the next click only warns, with the same reason.
    session->UtmrConnectToMailProviderTimer();
    EXPECT_FALSE(session->CheckMailConnection(true, false));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(warnings, QStringList{TProviderSession::NotAvailableMessage(reason)});
}

TEST_F(ProviderSessionTest, AFactoryThatRaisesLeavesTheProviderNotAvailable)
{
    // A factory that throws is treated like a failed connect: its message becomes the reason in
    // the SMTP error box.
    session->SetConnectionFactory([](int) -> TMailConnectionPtr { throw Exception(u"no client"_s); });
    EXPECT_FALSE(session->CheckMailConnection(false, false));
    EXPECT_EQ(session->State(), S::NotAvailable);
    EXPECT_EQ(errors, QStringList{u"No connection to SMTP\r\nno client\r\n"_s + kAdvice});
}

TEST_F(ProviderSessionTest, ShutdownWhileConnectingFreesTheConnectionOnceConnectReturned)
{
    outcomes = {Outcome::Succeed};
    session->CheckMailConnection(false, true);
    const auto connected = made[0];
    // Shutdown drops the session's hold at once, but Free runs on the worker later, so the test
    // polls for it.
    session->Shutdown();
    EXPECT_FALSE(session->HasConnection());
    ASSERT_TRUE(PollUntil([&] { return connected->FreeCount() == 1; }));

    // An attempt still inside Connect: the connection is freed after it, and
    // the attempt's end no longer reaches anyone.
    session->SetState(S::Unknown);
    holdConnect = true;
    outcomes = {Outcome::Raise};
    session->CheckMailConnection(false, false);
    const auto connecting = made[1];
    // Polling on ConnectCount makes sure the worker is inside Connect before Shutdown.
    ASSERT_TRUE(PollUntil([&] { return connecting->ConnectCount() == 1; }));
    session->Shutdown();
    QCoreApplication::processEvents();
    EXPECT_EQ(connecting->FreeCount(), 0) << "never while Connect runs";
    connecting->ReleaseConnect();
    ASSERT_TRUE(PollUntil([&] { return connecting->FreeCount() == 1; }));
    // Free comes only after Connect has returned, and nothing else reaches the connection.
    EXPECT_EQ(connecting->Calls(), (QStringList{u"Connect"_s, u"Free"_s}));
    QCoreApplication::processEvents();
    // The ended attempt no longer reports to the session, so the state stays Connecting and no
    // error is raised.
    EXPECT_EQ(session->State(), S::Connecting);
    EXPECT_TRUE(errors.isEmpty());

    // Destroying the session waits for the worker; nothing is left running.
    session.reset();
}

TEST_F(ProviderSessionTest, CancelledSearchesNeverReachTheConnectionAgain)
{
    ASSERT_TRUE(session->CheckMailConnection(false, true));
    const auto connection = made[0];
    // The held search keeps the first call running on the worker.
    connection->HoldSearch();

    TProviderOperation *inFlight = session->SearchInAddressBooks(u"Ann"_s, {u"Staff"_s});
    Outcomes first(inFlight);
    // Waiting until the first search is inside the connection means Cancel meets one running call
    // and one still queued.
    ASSERT_TRUE(PollUntil([&] { return connection->Searches().size() == 1; }));
    TProviderOperation *queued = session->SearchInAddressBooks(u"Bob"_s, {u"Staff"_s});
    Outcomes second(queued);
    inFlight->Cancel();
    queued->Cancel();
    connection->ReleaseSearch();

    ASSERT_TRUE(PollUntil([&] { return first.finished && second.finished; }));
    EXPECT_EQ(first.succeeded + second.succeeded, 0);
    EXPECT_TRUE(first.failed.isEmpty() && second.failed.isEmpty());
    // Both finish without success or failure; only the running search reached the connection, and
    // Bob's never did.
    EXPECT_EQ(connection->Calls(), (QStringList{u"Connect"_s, u"Search Ann"_s}));
}

TEST_F(ProviderSessionTest, ASendAskedForDuringASearchWaitsForIt)
{
    ASSERT_TRUE(session->CheckMailConnection(false, true));
    const auto connection = made[0];
    connection->HoldSearch();
    TContact anna;
    anna.DisplayName = u"Anna"_s;
    // The book holds one contact, Anna, for the search to find.
    connection->AddBook({{u"Staff"_s, 1}, {anna}, {}});

    TProviderOperation *search = session->SearchInAddressBooks(u"An"_s, {u"Staff"_s});
    QList<TContact> found;
    QObject::connect(search, &TProviderOperation::Succeeded,
                     [&found, search] { found = search->Result<QList<TContact>>(); });
    auto request = std::make_shared<TMailSMSMessage>(TSMSRequestOrder{.SMSGateway = u"gw@example.com"_s,
                                                                      .text = u"Hi"_s,
                                                                      .id = 7,
                                                                      .guid = u"{G}"_s,
                                                                      .mailsCount = 1,
                                                                      .recipientName = u"Ann"_s,
                                                                      .phoneNumber = u"0171"_s});
    // The send is asked for while the search is still held.
    Outcomes send(session->SendEMail(request->OutgoingMail()));
    ASSERT_TRUE(PollUntil([&] { return connection->Searches().size() == 1; }));
    // One more pass of events gives the send every chance to run early; it must not.
    QCoreApplication::processEvents();
    EXPECT_TRUE(connection->SentMails().isEmpty()) << "the send waits for the search";

    connection->ReleaseSearch();
    ASSERT_TRUE(PollUntil([&] { return send.finished; }));
    EXPECT_EQ(send.succeeded, 1);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].DisplayName, u"Anna"_s);
    // The call order shows the send after the search, its recipient built from recipientName and
    // the gateway address.
    EXPECT_EQ(connection->Calls(), (QStringList{u"Connect"_s, u"Search An"_s, u"Send \"Ann\" <gw@example.com>"_s}));
}

TEST_F(ProviderSessionTest, TheProvidersNoticeOnABookComesBeforeItsContacts)
{
    ASSERT_TRUE(session->CheckMailConnection(false, true));
    const auto connection = made[0];
    QStringList notices;
    QObject::connect(session.get(), &TProviderSession::BooksNotice,
                     [&notices](const QString &text) { notices.append(text); });
    // Both kinds of book read go through the same notice path.
    for (const bool search : {false, true}) {
        notices.clear();
        // The notice is set again each round because taking it uses it up.
        connection->SetNotice(u"No numbers here."_s);
        TProviderOperation *read = search ? session->SearchInAddressBooks(u"An"_s, {u"Staff"_s})
                                          : session->GetContactsFromAddressBook(u"Staff"_s);
        bool noticedFirst = false;
        QObject::connect(read, &TProviderOperation::Succeeded,
                         [&notices, &noticedFirst] { noticedFirst = !notices.isEmpty(); });
        Outcomes outcome(read);
        ASSERT_TRUE(PollUntil([&] { return outcome.finished; }));
        EXPECT_TRUE(noticedFirst) << search;
        EXPECT_EQ(notices, QStringList{u"No numbers here."_s}) << search;
    }
    // Taken once: nothing more to say.
    Outcomes again(session->GetContactsFromAddressBook(u"Staff"_s));
    ASSERT_TRUE(PollUntil([&] { return again.finished; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.size(), 1);
}

TEST_F(ProviderSessionTest, BooksASearchLeftOutAreAnnouncedBeforeItsResult)
{
    ASSERT_TRUE(session->CheckMailConnection(false, true));
    const auto connection = made[0];
    // Two of the three books requested below are missing; the search still succeeds over the rest.
    connection->SetMissingBooks({u"Old Staff"_s, u"Gone"_s});
    QList<QStringList> announced;
    QObject::connect(session.get(), &TProviderSession::BooksNotFound,
                     [&announced](const QStringList &books) { announced.append(books); });
    bool announcedFirst = false;
    TProviderOperation *search = session->SearchInAddressBooks(u"An"_s, {u"Old Staff"_s, u"Staff"_s, u"Gone"_s});
    QObject::connect(search, &TProviderOperation::Succeeded,
                     [&announced, &announcedFirst] { announcedFirst = !announced.isEmpty(); });
    Outcomes first(search);
    ASSERT_TRUE(PollUntil([&] { return first.finished; }));
    EXPECT_EQ(first.succeeded, 1);
    EXPECT_TRUE(announcedFirst);
    // One announcement lists both missing books, in the order they were requested.
    EXPECT_EQ(announced, (QList<QStringList>{{u"Old Staff"_s, u"Gone"_s}}));
    EXPECT_EQ(TProviderSession::BooksNotFoundMessage({u"Old Staff"_s, u"Gone"_s}),
              u"Address book not found, left out of the search: Old Staff, Gone"_s);

    // Nothing more to tell: nothing announced.
    Outcomes second(session->SearchInAddressBooks(u"An"_s, {u"Staff"_s}));
    ASSERT_TRUE(PollUntil([&] { return second.finished; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.size(), 1);
}

TEST_F(ProviderSessionTest, BookCallsOfAProviderWithoutBooksAnswerNothing)
{
    ASSERT_TRUE(session->CheckMailConnection(false, true));
    // The fake reports no address books even though a book is added, so the session must not ask
    // it for any.
    made[0]->SetHasAddressBooks(false);
    made[0]->AddBook({{u"Staff"_s, 1}, {}, {}});

    TProviderOperation *list = session->GetAddressBookList();
    // books starts non-empty, so an empty result proves that Succeeded delivered an empty list.
    QList<TAddressBook> books{{u"stale"_s, 1}};
    QObject::connect(list, &TProviderOperation::Succeeded,
                     [&books, list] { books = list->Result<QList<TAddressBook>>(); });
    Outcomes byEMail(session->SearchInAddressBooksByEMail(u"anna@example.com"_s));
    ASSERT_TRUE(PollUntil([&] { return byEMail.finished; }));
    EXPECT_TRUE(books.isEmpty());
    EXPECT_EQ(byEMail.succeeded, 1);
    // Only Connect reached the connection; neither book call did.
    EXPECT_EQ(made[0]->Calls(), QStringList{u"Connect"_s});
}

TEST_F(ProviderSessionTest, AnAttemptRunningWhenTheSettingsWindowClosesReportsItsFailure)
{
    // Two raises: one for the first attempt and one for the timer retry below.
    outcomes = {Outcome::Raise, Outcome::Raise};
    session->CheckMailConnection(true, false);
    ASSERT_TRUE(AttemptEnded());
    ASSERT_EQ(errors.size(), 1);

    // A timer retry is running (silent: the previous state is "not
    // available") when the settings window closes after connecting anew.
    holdConnect = true;
    session->UtmrConnectToMailProviderTimer();
    ASSERT_EQ(session->State(), S::Connecting);
    // Closing the settings window during the silent retry makes that retry's failure count as new,
    // so it is reported.
    session->ResumeAfterSettings();
    made[1]->ReleaseConnect();
    ASSERT_TRUE(AttemptEnded());
    EXPECT_EQ(session->State(), S::NotAvailable);
    EXPECT_EQ(errors.size(), 2) << "the failure after the settings changed is reported";
}

// A book read reports its progress through the operation, on the user-interface
// thread, before its outcome.
TEST_F(ProviderSessionTest, ABookReadReportsItsProgress)
{
    // Reports three progress steps from the worker before returning the contacts.
    struct Reporting final : FakeMailConnection
    {
        QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override
        {
            TOperationProgress::Report(0, 250);
            TOperationProgress::Report(100, 250);
            TOperationProgress::Report(250, 250);
            return FakeMailConnection::GetContactsFromAddressBook(addressBookName);
        }
    };
    // No outcome queue here: the fake connects with its own default, which the assertion below
    // expects to succeed.
    session->SetConnectionFactory([this](int) {
        auto connection = std::make_shared<Reporting>();
        made.append(connection);
        return connection;
    });
    ASSERT_TRUE(session->CheckMailConnection(false, true));

    TProviderOperation *operation = session->GetContactsFromAddressBook(u"Staff"_s);
    QList<std::pair<qint64, qint64>> reports;
    QStringList order;
    QObject::connect(operation, &TProviderOperation::Progress, [&](qint64 done, qint64 total) {
        // Each report must arrive on the application's main thread, although it was made on the
        // worker.
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        reports.append({done, total});
        order.append(u"progress"_s);
    });
    Outcomes outcome(operation);
    QObject::connect(operation, &TProviderOperation::Succeeded, [&] { order.append(u"succeeded"_s); });
    ASSERT_TRUE(PollUntil([&] { return outcome.finished; }));
    EXPECT_EQ(reports, (QList<std::pair<qint64, qint64>>{{0, 250}, {100, 250}, {250, 250}}));
    // All three progress reports come before the success.
    EXPECT_EQ(order, (QStringList{u"progress"_s, u"progress"_s, u"progress"_s, u"succeeded"_s}));
}

TEST_F(ProviderSessionTest, EveryCallRunsWithinTheCallsBudget)
{
    // What is left of the budget when the provider is called: none outside a
    // call, the whole budget at most inside one.
    struct Measuring final : FakeMailConnection
    {
        // -2 marks a value not yet measured, distinct from the -1 that CallRemainingMs returns
        // outside a call.
        std::atomic<qint64> connectLeft = -2;
        std::atomic<qint64> readLeft = -2;
        void Connect() override
        {
            connectLeft = TTimeLimits::CallRemainingMs();
            FakeMailConnection::Connect();
        }
        QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override
        {
            readLeft = TTimeLimits::CallRemainingMs();
            return FakeMailConnection::GetContactsFromAddressBook(addressBookName);
        }
    };
    auto connection = std::make_shared<Measuring>();
    // The factory returns the same object every time, so both measurements land on the one
    // connection checked below.
    session->SetConnectionFactory([&](int) {
        made.append(connection);
        return connection;
    });
    // Outside any provider call there is no budget, shown as -1.
    EXPECT_EQ(TTimeLimits::CallRemainingMs(), -1);
    ASSERT_TRUE(session->CheckMailConnection(false, true));
    Outcomes outcome(session->GetContactsFromAddressBook(u"Staff"_s));
    ASSERT_TRUE(PollUntil([&] { return outcome.finished; }));
    // Both Connect and the book read ran with some budget left, never more than one whole call's
    // budget.
    for (const qint64 left : {connection->connectLeft.load(), connection->readLeft.load()}) {
        EXPECT_GT(left, 0);
        EXPECT_LE(left, TTimeLimits::CallMs());
    }
}
