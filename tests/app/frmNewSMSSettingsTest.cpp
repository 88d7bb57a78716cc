#include "app/MailConnectionController.h"
#include "common/ui/MessageBox.h"
#include "app/ui/frmNewSMS.h"
#include "providers/MailConnectThread.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "settings/ui/frmSettings.h"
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
using C = TMailConnectionController;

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
        window = std::make_unique<TfrmNewSMS>();
        window->MailConnectionController().SetConnectionFactory([this](int type) {
            auto connection = std::make_shared<FakeMailConnection>(static_cast<quint8>(type));
            connection->AddBook({TAddressBook{u"Contacts"_s, 1}, {}, {}});
            if (holdConnect)
                connection->HoldConnect();
            made.append(connection);
            return connection;
        });
    }

    ~SettingsFromWindowTest() override
    {
        for (const auto &connection : made)
            connection->ReleaseConnect();
        window.reset();
        TMessageBox::SetAnswerer({});
        TTranslationCatalogue::SetLanguage(u"en"_s);
        EXPECT_TRUE(QTest::qWaitFor([] { return TMailConnectThread::Running() == nullptr; }, 30000));
    }

    C &Controller() { return window->MailConnectionController(); }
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
    std::unique_ptr<TfrmNewSMS> window;
    QList<std::shared_ptr<FakeMailConnection>> made;
    QList<TMessageBox::Shown> boxes;
    bool holdConnect = false;
};

TEST_F(SettingsFromWindowTest, ApplyingALanguageRetranslatesBothWindowsAndKeepsTheSendTime)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Controller().State() == C::StateAvailable; }, 30000));
    auto *sendTime = Find<QComboBox>(u"UcbScheduledSMS"_s);
    sendTime->setCurrentIndex(2);

    for (const auto &[index, language] : {std::pair{1, "de"}, std::pair{2, "fr"}}) {
        const QString code = QString::fromLatin1(language);
        OpenSettings([&](TfrmSettings &settings) {
            settings.findChild<QComboBox *>(u"cbLanguage"_s)->setCurrentIndex(index);
            Click(settings, "UbtnApply");
            EXPECT_EQ(settings.windowTitle(), TTranslationCatalogue::TranslateTo(code, "Settings"));
            EXPECT_FALSE(settings.MailConnectionReconnected()); // a language needs no reconnect
        });
        EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), code);
        EXPECT_EQ(Find<QToolButton>(u"UbtnSendSMS"_s)->text(), TTranslationCatalogue::TranslateTo(code, "Send SMS"));
        EXPECT_EQ(sendTime->itemText(1), TTranslationCatalogue::TranslateTo(code, "Schedule"));
        EXPECT_EQ(sendTime->currentIndex(), 2);
        EXPECT_EQ(Controller().State(), C::StateAvailable);
        EXPECT_EQ(made.size(), 1); // the connection was kept
    }
    EXPECT_NE(TTranslationCatalogue::TranslateTo(u"de"_s, "Send SMS"), u"Send SMS"_s);
    EXPECT_TRUE(Find<QToolButton>(u"UbtnSettings"_s)->isEnabled());
    EXPECT_TRUE(Controller().ReconnectTimerActive());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SettingsFromWindowTest, SavedProviderChangeReconnectsAndShowsTheAddressBookCommands)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Controller().State() == C::StateAvailable; }, 30000));
    EXPECT_FALSE(Find<QToolButton>(u"UbtnPhoneNumbers"_s)->isVisibleTo(window.get()));

    OpenSettings([&](TfrmSettings &settings) {
        settings.findChild<QComboBox *>(u"UcmbProvider"_s)->setCurrentIndex(S::ConnectionGroupWise - 1);
        Click(settings, "UbtnSave");
    });
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGroupWise);
    EXPECT_TRUE(Find<QToolButton>(u"UbtnPhoneNumbers"_s)->isVisibleTo(window.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Controller().State() == C::StateAvailable; }, 30000));
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0]->FreeCount(), 1); // the old connection was disposed of
    EXPECT_EQ(Controller().MailConnection(), made[1]);
    EXPECT_EQ(made[1]->ConnectionType(), S::ConnectionGroupWise);
}

TEST_F(SettingsFromWindowTest, TheSettingsWindowTakesOverTheRunningAttempt)
{
    S::SetConnectionType(S::ConnectionExchange);
    holdConnect = true;
    window->show();
    ASSERT_EQ(Controller().State(), C::StateConnecting);
    ASSERT_EQ(made.size(), 1);

    OpenSettings([&](TfrmSettings &settings) {
        made[0]->ReleaseConnect();
        ASSERT_TRUE(QTest::qWaitFor([&] { return settings.MailConnectionReconnected(); }, 30000));
        auto *books = settings.findChild<QListWidget *>(u"lvAddressBooks"_s);
        ASSERT_EQ(books->count(), 1);
        EXPECT_EQ(books->item(0)->text(), u"Contacts"_s);
        EXPECT_EQ(Controller().State(), C::StateConnecting); // the result went to the settings window
    });
    // The window hands the connection back and it is used as it is.
    EXPECT_EQ(Controller().State(), C::StateAvailable);
    EXPECT_EQ(Controller().MailConnection(), made[0]);
    EXPECT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->ConnectCount(), 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SettingsFromWindowTest, AnAttemptStillRunningWhenTheWindowClosesReportsToTheComposer)
{
    S::SetConnectionType(S::ConnectionExchange);
    holdConnect = true;
    window->show();
    ASSERT_EQ(Controller().State(), C::StateConnecting);

    OpenSettings([](TfrmSettings &) {});
    EXPECT_EQ(Controller().State(), C::StateConnecting);
    made[0]->ReleaseConnect();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Controller().State() == C::StateAvailable; }, 30000));
    EXPECT_EQ(made.size(), 1);
}

// The real SMTP provider: "Apply" connects to another server on the settings
// window's own thread, and the composition window sends through what it gets.
TEST(SettingsWithSmtpServer, AppliedConnectionIsHandedToTheComposerAndSendsThere)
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

    {
        TfrmNewSMS window({u"-ph"_s, u"0171111"_s, u"-t"_s, u"Hello"_s});
        window.show();
        C &controller = window.MailConnectionController();
        ASSERT_EQ(controller.State(), C::StateAvailable);
        const TMailConnectionPtr before = controller.MailConnection();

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
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return settings->MailConnection() && settings->MailConnection()->Connected() && status->isHidden();
                },
                60000));
            EXPECT_NE(settings->MailConnection(), before);
            EXPECT_FALSE(settings->findChild<QPushButton *>(u"UbtnSave"_s)->isEnabled());
            settings->reject();
        });
        window.findChild<QToolButton *>(u"UbtnSettings"_s)->click();
        ASSERT_TRUE(ran);
        EXPECT_EQ(S::GetSMTPPort(), QString::number(second.Port()));
        EXPECT_EQ(controller.State(), C::StateAvailable);
        EXPECT_NE(controller.MailConnection(), before);
        EXPECT_TRUE(boxes.isEmpty());

        window.findChild<QToolButton *>(u"UbtnSendSMS"_s)->click();
        EXPECT_FALSE(window.isVisible()); // sent: the window closes
    }
    EXPECT_TRUE(first.Mails().isEmpty());
    ASSERT_EQ(second.Mails().size(), 1);
    EXPECT_TRUE(second.Mails()[0].Content.contains("0171111"));
    EXPECT_TRUE(boxes.isEmpty());
    TMessageBox::SetAnswerer({});
    EXPECT_TRUE(QTest::qWaitFor([] { return TMailConnectThread::Running() == nullptr; }, 30000));
}

} // namespace
