#include "app/ui/frmNewSMS.h"
#include "app/ui/frmSettings.h"
#include "common/ui/MessageBox.h"
#include "registry/Registry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "support/FakeMailConnection.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;
using Outcome = FakeMailConnection::ConnectOutcome;

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The composition window with connections that are fakes, and the settings
// window it opens modally, driven from inside its own event loop.
class SettingsFromWindowTest : public ::testing::Test
{
protected:
    SettingsFromWindowTest()
    {
        S::SetSMSGateway(u"sms@gw.example.com"_s);
        S::SetConnectionType(S::ConnectionSMTP);
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
        session.SetConnectionFactory([this](int type) {
            auto connection = std::make_shared<FakeMailConnection>(static_cast<TProviderCode>(type));
            connection->AddBook({TAddressBook{u"Contacts"_s, 1}, {}, {}});
            connection->SetConnectOutcome(outcome, u"refused"_s);
            if (holdConnect)
                connection->HoldConnect();
            made.append(connection);
            return connection;
        });
        window = std::make_unique<TfrmNewSMS>(session);
    }

    ~SettingsFromWindowTest() override
    {
        for (const auto &connection : made)
            connection->ReleaseConnect();
        window.reset();
        EXPECT_TRUE(session.Finish(30000));
        TMessageBox::SetAnswerer({});
        TTranslationCatalogue::SetLanguage(u"en"_s);
    }

    bool StateBecomes(TProviderState state)
    {
        return QTest::qWaitFor([this, state] { return session.State() == state; }, 30000);
    }
    template <typename T> T *Find(const QString &name) { return window->findChild<T *>(name); }

    // Opens the settings window with the "Settings" button and runs
    // `interact` on it once it is shown; `interact` closes it.
    void OpenSettings(const std::function<void(TfrmSettings &)> &interact)
    {
        bool ran = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *settings = qobject_cast<TfrmSettings *>(QApplication::activeModalWidget());
            if (!settings || ran)
                return;
            ran = true;
            poll.stop();
            interact(*settings);
            if (settings->isVisible())
                settings->reject();
        });
        poll.start();
        Find<QToolButton>(u"UbtnSettings"_s)->click();
        EXPECT_TRUE(ran);
    }

    static void Click(TfrmSettings &settings, const char *button)
    {
        settings.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }

    TempSettingsStore store;
    TProviderSession session;
    std::unique_ptr<TfrmNewSMS> window;
    QList<std::shared_ptr<FakeMailConnection>> made;
    QList<TMessageBox::Shown> boxes;
    Outcome outcome = Outcome::Succeed;
    bool holdConnect = false;
};

TEST_F(SettingsFromWindowTest, ApplyingALanguageRetranslatesBothWindowsAndKeepsTheSendTime)
{
    window->show();
    ASSERT_TRUE(StateBecomes(TProviderState::Available));
    auto *sendTime = Find<QComboBox>(u"UcbScheduledSMS"_s);
    sendTime->setCurrentIndex(2);

    for (const auto &[index, language] : {std::pair{1, "de"}, std::pair{2, "fr"}}) {
        const QString code = QString::fromLatin1(language);
        OpenSettings([&](TfrmSettings &settings) {
            settings.findChild<QComboBox *>(u"cbLanguage"_s)->setCurrentIndex(index);
            Click(settings, "UbtnApply");
            EXPECT_EQ(settings.windowTitle(), TTranslationCatalogue::TranslateTo(code, "Settings"));
            EXPECT_FALSE(settings.Reconnected()); // a language needs no reconnect
        });
        EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), code);
        EXPECT_EQ(Find<QToolButton>(u"UbtnSendSMS"_s)->text(), TTranslationCatalogue::TranslateTo(code, "Send SMS"));
        EXPECT_EQ(sendTime->itemText(1), TTranslationCatalogue::TranslateTo(code, "Schedule"));
        EXPECT_EQ(sendTime->currentIndex(), 2);
        EXPECT_EQ(session.State(), TProviderState::Available);
        EXPECT_EQ(made.size(), 1); // the connection was kept
    }
    EXPECT_NE(TTranslationCatalogue::TranslateTo(u"de"_s, "Send SMS"), u"Send SMS"_s);
    EXPECT_TRUE(Find<QToolButton>(u"UbtnSettings"_s)->isEnabled());
    EXPECT_TRUE(session.ReconnectTimerActive());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SettingsFromWindowTest, SavedProviderChangeReconnectsAndShowsTheAddressBookCommands)
{
    window->show();
    ASSERT_TRUE(StateBecomes(TProviderState::Available));
    // The local groups make the address book useful without provider books.
    EXPECT_TRUE(Find<QToolButton>(u"UbtnPhoneNumbers"_s)->isVisibleTo(window.get()));

    OpenSettings([&](TfrmSettings &settings) {
        settings.findChild<QComboBox *>(u"UcmbProvider"_s)->setCurrentIndex(S::ConnectionExchange - 1);
        Click(settings, "UbtnSave");
    });
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionExchange);
    EXPECT_TRUE(Find<QToolButton>(u"UbtnPhoneNumbers"_s)->isVisibleTo(window.get()));
    ASSERT_TRUE(StateBecomes(TProviderState::Available));
    ASSERT_EQ(made.size(), 2);
    // The worker freed the old connection before it connected the new one.
    EXPECT_EQ(made[0]->FreeCount(), 1);
    EXPECT_EQ(made[1]->ConnectCount(), 1);
    EXPECT_EQ(made[1]->ConnectionType(), TProviderCode::Exchange);
    EXPECT_EQ(session.ProviderCode(), S::ConnectionExchange);
}

// The composer's attempt, still running when the settings window opens, ends
// there: the window lists the books and the session keeps the connection.
TEST_F(SettingsFromWindowTest, TheSettingsWindowHearsTheRunningAttempt)
{
    S::SetConnectionType(S::ConnectionExchange);
    holdConnect = true;
    window->show();
    // The window asks for the provider once it has painted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.State() == TProviderState::Connecting; }, 30000));
    ASSERT_EQ(made.size(), 1);

    OpenSettings([&](TfrmSettings &settings) {
        EXPECT_FALSE(settings.Reconnected());
        made[0]->ReleaseConnect();
        ASSERT_TRUE(QTest::qWaitFor([&] { return settings.Reconnected(); }, 30000));
        auto *books = settings.findChild<QListWidget *>(u"lvAddressBooks"_s);
        ASSERT_TRUE(QTest::qWaitFor([books] { return books->count() > 0; }, 30000));
        ASSERT_EQ(books->count(), 1);
        EXPECT_EQ(books->item(0)->text(), u"Contacts"_s);
        // One state for both windows: the composer shows it meanwhile.
        EXPECT_EQ(Find<QLabel>(u"UStatusPanel3"_s)->text(), u" Exchange: available "_s);
    });
    // Checked again after the window: the connection is used as it is.
    EXPECT_EQ(session.State(), TProviderState::Available);
    EXPECT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->ConnectCount(), 1);
    EXPECT_EQ(made[0]->FreeCount(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SettingsFromWindowTest, AnAttemptStillRunningWhenTheWindowClosesReportsToTheComposer)
{
    S::SetConnectionType(S::ConnectionExchange);
    holdConnect = true;
    window->show();
    // The window asks for the provider once it has painted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.State() == TProviderState::Connecting; }, 30000));

    OpenSettings([](TfrmSettings &) {});
    EXPECT_EQ(session.State(), TProviderState::Connecting);
    made[0]->ReleaseConnect();
    ASSERT_TRUE(StateBecomes(TProviderState::Available));
    EXPECT_EQ(made.size(), 1);
}

// The provider was already down when the user applied new settings: the
// attempt "Apply" starts is a new run, so its failure is reported again. Still
// running when the settings window closes, it reports to the composer; failed
// while the window was open, it was reported there, and the composer's check
// after the window fails and reports once more.
class FailedReconnectAfterApply : public SettingsFromWindowTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FailedReconnectAfterApply, IsReportedThoughTheProviderWasDown)
{
    const bool endsWhileOpen = GetParam();
    const QString noConnection = u"No connection to SMTP\r\nrefused\r\n"_s
                                 u"Please check settings or contact your system administrator."_s;
    session.SetReconnectInterval(3600 * 1000); // no silent retry between the steps
    outcome = Outcome::Raise;
    window->show();
    ASSERT_TRUE(StateBecomes(TProviderState::NotAvailable));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, noConnection);

    holdConnect = !endsWhileOpen;
    OpenSettings([&](TfrmSettings &settings) {
        QTest::keyClicks(settings.findChild<QLineEdit *>(u"UedtPort"_s), u"5"_s);
        ASSERT_TRUE(settings.NeedReconnect());
        Click(settings, "UbtnApply");
        ASSERT_EQ(made.size(), 2);
        if (endsWhileOpen) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return boxes.size() == 2; }, 30000));
            EXPECT_EQ(boxes[1].text, noConnection);
        } else {
            EXPECT_EQ(session.State(), TProviderState::Connecting);
            EXPECT_EQ(boxes.size(), 1);
        }
        Click(settings, "bCancel");
    });
    ASSERT_EQ(made.size(), 2);
    if (!endsWhileOpen)
        made[1]->ReleaseConnect();

    const qsizetype expected = endsWhileOpen ? 3 : 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() >= expected; }, 30000));
    ASSERT_TRUE(StateBecomes(TProviderState::NotAvailable));
    EXPECT_EQ(boxes.size(), expected);
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.last().text, noConnection);
    EXPECT_EQ(made.size(), 2);
    EXPECT_TRUE(session.ReconnectTimerActive());
}

INSTANTIATE_TEST_SUITE_P(SettingsFromWindowTest, FailedReconnectAfterApply, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "EndsWhileTheWindowIsOpen"
                                                           : "StillRunningWhenTheWindowCloses");
                         });

// The real SMTP provider: "Apply" connects the session to another server,
// and the composition window sends through that connection.
TEST(SettingsWithSmtpServer, AppliedConnectionIsTheOneTheComposerSendsThrough)
{
    TempSettingsStore store;
    const SmtpTestServer::Options accepting{.User = u"sms.user"_s, .Password = u"secret"_s};
    SmtpTestServer first(accepting);
    SmtpTestServer second(accepting);
    ASSERT_TRUE(first.Start()) << qPrintable(first.Error());
    ASSERT_TRUE(second.Start()) << qPrintable(second.Error());
    S::SetSMSGateway(u"sms@gw.example.com"_s);
    S::SetConnectionType(S::ConnectionSMTP);
    S::SetSMTPDomain(u"127.0.0.1"_s);
    S::SetSMTPPort(QString::number(first.Port()));
    S::SetSMTPLogin(u"sms.user"_s);
    S::SetSMTPPassword(u"secret"_s);
    QList<TMessageBox::Shown> boxes;
    TMessageBox::SetAnswerer([&boxes](const TMessageBox::Shown &shown) {
        boxes.append(shown);
        return QMessageBox::Ok;
    });

    TProviderSession session;
    {
        TfrmNewSMS window(session, {u"-ph"_s, u"0171111"_s, u"-t"_s, u"Hello"_s});
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&session] { return session.State() == TProviderState::Available; }, 30000));

        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto *settings = qobject_cast<TfrmSettings *>(QApplication::activeModalWidget());
            ASSERT_NE(settings, nullptr);
            ran = true;
            auto *port = settings->findChild<QLineEdit *>(u"UedtPort"_s);
            port->selectAll();
            QTest::keyClick(port, Qt::Key_Backspace);
            QTest::keyClicks(port, QString::number(second.Port()));
            settings->findChild<QPushButton *>(u"UbtnApply"_s)->click();
            auto *status = settings->findChild<QLabel *>(u"UtxtAddressBooksInfo"_s);
            EXPECT_EQ(status->text(), u"Connecting to provider..."_s);
            EXPECT_EQ(session.State(), TProviderState::Connecting);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return settings->Reconnected() && session.State() == TProviderState::Available &&
                           status->isHidden();
                },
                60000));
            EXPECT_FALSE(settings->findChild<QPushButton *>(u"UbtnSave"_s)->isEnabled());
            settings->reject();
        });
        window.findChild<QToolButton *>(u"UbtnSettings"_s)->click();
        ASSERT_TRUE(ran);
        EXPECT_EQ(S::GetSMTPPort(), QString::number(second.Port()));
        EXPECT_EQ(session.State(), TProviderState::Available);
        EXPECT_TRUE(boxes.isEmpty());

        window.findChild<QToolButton *>(u"UbtnSendSMS"_s)->click();
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }, 60000)); // sent: the window closes
    }
    EXPECT_TRUE(session.Finish(30000));
    EXPECT_TRUE(first.Mails().isEmpty());
    ASSERT_EQ(second.Mails().size(), 1);
    EXPECT_TRUE(second.Mails()[0].Content.contains("0171111"));
    EXPECT_TRUE(boxes.isEmpty());
    TMessageBox::SetAnswerer({});
}

} // namespace

// A first start with Gmail as the default and nobody signed in: the settings
// window opens on the provider choice with a line of explanation, and no
// error box tells of the connect that could not work.
TEST_F(SettingsFromWindowTest, FirstStartOpensTheSettingsOnTheProviderInsteadOfAnErrorBox)
{
    // Only nothing stored is a first start: a stored 0 ("automatic") is a
    // choice older versions saved.
    const auto forget = [] {
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, u"ConnectionType"_s, QString()));
    };
    forget();
    EXPECT_TRUE(TfrmNewSMS::IsFirstStart());
    S::SetGmailRefreshToken(u"1//signed-in"_s);
    EXPECT_FALSE(TfrmNewSMS::IsFirstStart());
    S::SetGmailRefreshToken(QString());
    S::SetConnectionType(S::ConnectionGmail);
    EXPECT_FALSE(TfrmNewSMS::IsFirstStart());
    S::SetConnectionType(0);
    EXPECT_FALSE(TfrmNewSMS::IsFirstStart());
    forget();
    ASSERT_TRUE(TfrmNewSMS::IsFirstStart());

    outcome = Outcome::Raise;
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *settings = qobject_cast<TfrmSettings *>(QApplication::activeModalWidget());
        if (!settings || ran)
            return;
        ran = true;
        poll.stop();
        auto *notice = settings->findChild<QLabel *>(u"UlProviderNotice"_s);
        EXPECT_NE(notice, nullptr);
        if (notice != nullptr) {
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), TfrmNewSMS::FirstStartNotice());
        }
        auto *provider = settings->findChild<QComboBox *>(u"UcmbProvider"_s);
        EXPECT_EQ(settings->focusWidget(), provider);
        EXPECT_EQ(provider->currentIndex(), -1) << "nothing prepared: no provider is offered";
        settings->reject();
    });
    poll.start();
    window->SetFirstStart(true);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 10000));
    QTest::qWait(50);
    EXPECT_TRUE(boxes.isEmpty()) << (boxes.isEmpty() ? std::string() : boxes.at(0).text.toStdString());
    EXPECT_TRUE(made.isEmpty()); // no connect was tried behind the window

    // Later openings of the settings window show no explanation.
    OpenSettings([](TfrmSettings &settings) {
        auto *notice = settings.findChild<QLabel *>(u"UlProviderNotice"_s);
        EXPECT_TRUE(notice == nullptr || !notice->isVisible());
    });
}
