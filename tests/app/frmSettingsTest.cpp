/*
 * Drives the settings dialog through the widgets a user touches, found by object name, and checks
 * what it shows, what it stores and how it talks to the provider session. Each test gets a fixture
 * that clears the proxy variables, writes a known set of settings, records every message box
 * instead of showing it and owns the session the window is built on. A test prepares stored or
 * machine-wide settings and, where needed, connects the session to a fake connection, and only
 * then calls Open. Saving and applying are checked through the settings getters, and answers that
 * arrive later are awaited with QTest::qWaitFor.
 */
#include "app/ui/frmSettings.h"

#include "common/ui/MessageBox.h"
#include "registry/Registry.h"
#include "session/ProviderRegistry.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsBatch.h"
#include "settings/TranslationCatalogue.h"
#include "support/BrowserStandIn.h"
#include "support/FakeGoogleServer.h"
#include "support/FakeMailConnection.h"
#include "support/FakeMicrosoftServer.h"
#include "support/SmtpTestServer.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

// Google Test calls this overload when it prints a QString in a failed expectation, so the text
// shows quoted and readable.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The system proxy comes from the environment; every test starts without one.
class ScopedEnv
{
public:
    // Remembers whether the variable was set and its value, then unsets it so the test starts with
    // no system proxy; the value is read before the unset.
    explicit ScopedEnv(const char *name) : fName(name), fWasSet(qEnvironmentVariableIsSet(name))
    {
        fValue = qgetenv(name);
        qunsetenv(name);
    }
    ~ScopedEnv()
    {
        // Puts back exactly the state seen at construction, the old value or no variable at all,
        // so a variable a test sets, as the system-proxy test does, does not leak into the next
        // test.
        if (fWasSet)
            qputenv(fName, fValue);
        else
            qunsetenv(fName);
    }
    // Not copyable: each copy would restore the variable again, undoing whatever happened in
    // between.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    // Kept as a pointer, so the name must outlive the object; the fixture passes string literals.
    const char *fName;
    bool fWasSet;
    QByteArray fValue;
};

FakeMailConnection::Book MakeBook(const QString &name, qint32 type)
{
    // Only the address-book record is set; the rest of the fake book keeps its defaults.
    FakeMailConnection::Book book;
    book.AddressBook = TAddressBook{name, type};
    return book;
}

// Fixture for every test here. Members are built in declaration order, so the proxy variables are
// cleared and the store exists before the constructor body writes settings; they are destroyed in
// reverse, the window and session before the store and the environment.
class SettingsWindowTest : public ::testing::Test
{
protected:
    SettingsWindowTest()
    {
        // Known starting values: the SMTP provider with its own domain, port and login, plus a
        // Gmail login and an Exchange address, so each provider the window switches to has
        // something stored to show.
        S::SetSMSGateway(u"sms@gw.example.com"_s);
        S::SetConnectionType(S::ConnectionSMTP);
        S::SetSMTPDomain(u"smtp.example.com"_s);
        S::SetSMTPPort(u"2525"_s);
        S::SetSMTPLogin(u"smtp-user"_s);
        S::SetGmailLogin(u"me@gmail.com"_s);
        S::SetExchangeUrl(u"https://ex.example.com/EWS/Exchange.asmx"_s);
        // Every message box is appended to boxes and answered Ok without being shown; tests that
        // need another answer install their own answerer.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            boxes.append(shown);
            return QMessageBox::Ok;
        });
    }

    ~SettingsWindowTest() override
    {
        // The window goes first, then the session gets up to 30 seconds to finish, and the check
        // fails the test if it does not.
        window.reset();
        EXPECT_TRUE(session.Finish(30000));
        // The answerer captures this fixture, so it is cleared here; English is restored for tests
        // that switched language.
        TMessageBox::SetAnswerer({});
        TTranslationCatalogue::SetLanguage(u"en"_s);
    }

    // The session's provider is `connection`, connected as the composer
    // leaves it before it opens the window.
    void Connect(const std::shared_ptr<FakeMailConnection> &connection)
    {
        // The factory ignores the provider code and always returns this one connection, so every
        // connect the session makes reaches the fake.
        session.SetConnectionFactory([connection](int) { return connection; });
        ASSERT_TRUE(ConnectSession());
    }
    bool ConnectSession()
    {
        // Starts a connection attempt, then waits up to 30 seconds for Available; the result is
        // false on timeout, for example when the provider refuses.
        session.CheckMailConnection(false, false);
        return QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000);
    }

    TfrmSettings &Open()
    {
        // Assigning a new window destroys any window opened before, which lets a test reopen after
        // changing settings.
        window = std::make_unique<TfrmSettings>(nullptr, session);
        window->show();
        return *window;
    }

    template <typename T> T *Find(const QString &name)
    {
        T *control = window->findChild<T *>(name);
        // A missing control fails the check with its name in the message, and null is returned.
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit *Edit(const QString &name) { return Find<QLineEdit>(name); }
    bool SaveEnabled() { return Find<QPushButton>(u"UbtnSave"_s)->isEnabled(); }
    bool ApplyEnabled() { return Find<QPushButton>(u"UbtnApply"_s)->isEnabled(); }
    // Maps a provider code onto the combo's row as code minus one; the opening test expects row 2
    // for the SMTP provider stored by the fixture.
    void ChooseProvider(int connectionType) { Find<QComboBox>(u"UcmbProvider"_s)->setCurrentIndex(connectionType - 1); }
    void Retype(const QString &name, const QString &text)
    {
        // Goes through focus and key events rather than setText, so the window's typing handlers
        // run as for a user; select-all plus one Backspace empties the edit, and an empty text
        // leaves it empty.
        QLineEdit *edit = Edit(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QString StatusText()
    {
        auto *label = Find<QLabel>(u"UtxtAddressBooksInfo"_s);
        // A hidden label counts as empty, so tests compare only status text the user can see.
        return label->isVisible() ? label->text() : QString();
    }
    // The list is filled when the session's answer arrives.
    bool BooksArrived()
    {
        // Polls until the list holds at least one row or 30 seconds pass.
        return QTest::qWaitFor([this] { return !Books().isEmpty(); }, 30000);
    }
    QStringList Books(bool checkedOnly = false)
    {
        QStringList names;
        auto *list = Find<QListWidget>(u"lvAddressBooks"_s);
        // With checkedOnly, only rows whose check box is ticked are returned, in list order.
        for (int row = 0; row < list->count(); ++row) {
            if (!checkedOnly || list->item(row)->checkState() == Qt::Checked)
                names.append(list->item(row)->text());
        }
        return names;
    }

    // Both spellings are cleared, since either may carry the system proxy.
    ScopedEnv httpProxy{"http_proxy"};
    ScopedEnv httpProxyUpper{"HTTP_PROXY"};
    TempSettingsStore store;
    // Each message box the window raised, in order, as recorded by the answerer.
    QList<TMessageBox::Shown> boxes;
    TProviderSession session;
    // Null until Open; reset before the session is finished in the destructor.
    std::unique_ptr<TfrmSettings> window;
};

TEST_F(SettingsWindowTest, OpeningChangesNothing)
{
    Open();
    // Nothing differs from what is stored, so neither Save nor Apply is enabled.
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(window->NeedReconnect());
    EXPECT_FALSE(window->Reconnected());
    EXPECT_EQ(Edit(u"leSMSGateway"_s)->text(), u"sms@gw.example.com"_s);
    EXPECT_EQ(Find<QComboBox>(u"UcmbProvider"_s)->currentIndex(), 2);
    EXPECT_EQ(Edit(u"UedtLogin"_s)->text(), u"smtp-user"_s);
    EXPECT_EQ(Edit(u"UedtDomain"_s)->text(), u"smtp.example.com"_s);
    EXPECT_EQ(Edit(u"UedtPort"_s)->text(), u"2525"_s);
    EXPECT_TRUE(Edit(u"UedtPort"_s)->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(u"UbtnSignInToGoogle"_s)->isVisible());
    EXPECT_TRUE(Find<QCheckBox>(u"UchbAddNameToEmail"_s)->isChecked());
    EXPECT_TRUE(StatusText().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SettingsWindowTest, GatewayEditEnablesSaveWithoutReconnectPortEditMarksOne)
{
    Open();
    // The gateway alone enables Save and Apply but needs no reconnect; the port, part of the
    // connection, marks one.
    QTest::keyClicks(Edit(u"leSMSGateway"_s), u"x"_s);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(window->NeedReconnect());

    QTest::keyClicks(Edit(u"UedtPort"_s), u"5"_s);
    EXPECT_TRUE(window->NeedReconnect());

    // Save stores every edit and accepts the dialog: each stored value is the fixture's with the
    // typed character appended, 2525 becoming 25255.
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.comx"_s);
    EXPECT_EQ(S::GetSMTPPort(), u"25255"_s);
    EXPECT_TRUE(window->NeedReconnect()); // saved, not applied: the opener reconnects
}

TEST_F(SettingsWindowTest, SwitchingProviderKeepsTypedValues)
{
    Open();
    Retype(u"UedtLogin"_s, u"typed-user"_s);
    Retype(u"UedtDomain"_s, u"mail.typed.example"_s);
    // Ticking SSL is a third typed value that must survive the round trip through Gmail.
    Find<QCheckBox>(u"UchbUseSSL"_s)->click();

    ChooseProvider(S::ConnectionGmail);
    // Gmail shows its own stored login, not what was typed for SMTP, and has no server field to
    // fill.
    EXPECT_EQ(Edit(u"UedtLogin"_s)->text(), u"me@gmail.com"_s);
    // Shown, not typed: the focus passes it by.
    EXPECT_FALSE(Edit(u"UedtLogin"_s)->isEnabled());
    EXPECT_FALSE(Edit(u"UedtSender"_s)->isVisible());
    EXPECT_FALSE(Edit(u"UedtDomain"_s)->isEnabled());
    EXPECT_TRUE(Edit(u"UedtDomain"_s)->text().isEmpty());
    auto *signIn = Find<QPushButton>(u"UbtnSignInToGoogle"_s);
    EXPECT_TRUE(signIn->isVisible());
    EXPECT_TRUE(signIn->isEnabled());
    // A provider other than the connected one cannot list books until the change is applied.
    EXPECT_EQ(StatusText(), u"Please apply changes to load address books"_s);

    ChooseProvider(S::ConnectionSMTP);
    // Back on SMTP every typed value returns, and the switch counts as a change that needs a
    // reconnect.
    EXPECT_EQ(Edit(u"UedtLogin"_s)->text(), u"typed-user"_s);
    EXPECT_TRUE(Edit(u"UedtLogin"_s)->isEnabled());
    EXPECT_TRUE(Edit(u"UedtSender"_s)->isVisible());
    EXPECT_EQ(Edit(u"UedtDomain"_s)->text(), u"mail.typed.example"_s);
    EXPECT_EQ(Edit(u"UedtPort"_s)->text(), u"2525"_s);
    EXPECT_TRUE(Find<QCheckBox>(u"UchbUseSSL"_s)->isChecked());
    EXPECT_TRUE(window->NeedReconnect());
    EXPECT_TRUE(SaveEnabled());

    // Exchange: the address takes the port's place.
    ChooseProvider(S::ConnectionExchange);
    // The domain field is relabelled and filled with the stored Exchange URL.
    EXPECT_EQ(Find<QLabel>(u"UlDomain"_s)->text(), u"Exchange address (URL)"_s);
    EXPECT_EQ(Edit(u"UedtDomain"_s)->text(), u"https://ex.example.com/EWS/Exchange.asmx"_s);
    EXPECT_FALSE(Edit(u"UedtPort"_s)->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(u"UchbUseSSL"_s)->isEnabled());

    // GroupWise: nothing to type, no proxy.
    ChooseProvider(S::ConnectionGroupWise);
    EXPECT_FALSE(Edit(u"UedtLogin"_s)->isEnabled());
    EXPECT_TRUE(Edit(u"UedtLogin"_s)->text().isEmpty());
    EXPECT_FALSE(Find<QCheckBox>(u"UcbEnableProxy"_s)->isEnabled());
}

TEST_F(SettingsWindowTest, GmailWithoutSignInIsRefused)
{
    Open();
    // Gmail is chosen but the sign-in button was never used, so Save is refused with a warning.
    ChooseProvider(S::ConnectionGmail);
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Please sign in to Google Services."_s);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].caption, u"Pagora"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionSMTP); // nothing saved
}

TEST_F(SettingsWindowTest, SignInWithoutClientCredentialsSaysHowToSetThem)
{
    // Its Opened list must stay empty in this test: without credentials nothing is opened.
    BrowserStandIn browser;
    Open();
    ChooseProvider(S::ConnectionGmail);
    auto *signIn = Find<QPushButton>(u"UbtnSignInToGoogle"_s);
    ASSERT_TRUE(signIn->isVisible());
    ASSERT_TRUE(signIn->isEnabled());
    // No client id or secret is stored for the machine, so the click ends in a warning quoting the
    // command that sets them.
    QTest::mouseClick(signIn, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains("pagora-cli config set --machine GoogleClientId"_L1));
    EXPECT_TRUE(browser.Opened.isEmpty());
}

TEST_F(SettingsWindowTest, SignInFillsTheAccountAndSaveStoresIt)
{
    FakeGoogleServer fake;
    ASSERT_TRUE(fake.Start());
    // Machine-wide settings point both the accounts and the API addresses at the fake server and
    // carry the fake's client id and secret; Commit must succeed before the sign-in.
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    for (const TSettingKey key : {TSettingKey::GoogleAccountsUrl, TSettingKey::GoogleApiUrl})
        machine.SetFromText(key, fake.BaseUrl());
    machine.SetFromText(TSettingKey::GoogleClientId, fake.ClientId);
    machine.SetFromText(TSettingKey::GoogleClientSecret, fake.ClientSecret);
    ASSERT_TRUE(machine.Commit());
    BrowserStandIn browser;

    Open();
    ChooseProvider(S::ConnectionGmail);
    QTest::mouseClick(Find<QPushButton>(u"UbtnSignInToGoogle"_s), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    // The sign-in fills the login with the fake account's address and marks the window changed.
    EXPECT_EQ(Edit(u"UedtLogin"_s)->text(), fake.Email);
    EXPECT_EQ(StatusText(), u"Please apply changes to load address books"_s);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(S::GetGmailRefreshToken().isEmpty()); // not before Save

    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    // Only Save writes the refresh token, the login and the provider, together.
    EXPECT_EQ(S::GetGmailRefreshToken(), fake.RefreshToken);
    EXPECT_EQ(S::GetGmailLogin(), fake.Email);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionGmail);
}

TEST_F(SettingsWindowTest, Microsoft365SignsInWithItsOwnWindowAndKeys)
{
    FakeMicrosoftServer fake;
    ASSERT_TRUE(fake.Start());
    BrowserStandIn browser;
    // A Gmail token stored up front must survive a Microsoft 365 save untouched.
    S::SetGmailRefreshToken(u"1//gmail"_s);

    Open();
    // The provider code is cast to int to use the same code-minus-one mapping as the other
    // providers.
    ChooseProvider(static_cast<int>(TProviderCode::Microsoft365));
    EXPECT_EQ(Find<QComboBox>(u"UcmbProvider"_s)->currentText(), u"Microsoft 365"_s);
    auto *signIn = Find<QPushButton>(u"UbtnSignInToGoogle"_s);
    ASSERT_TRUE(signIn->isVisible());
    // The Google sign-in button is reused, relabelled for this provider.
    EXPECT_EQ(signIn->text(), u"Sign in to Microsoft 365"_s);
    EXPECT_FALSE(Edit(u"UedtLogin"_s)->isEnabled());

    // Not signed in: nothing is saved. No registration: the way to set it.
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    QTest::mouseClick(signIn, Qt::LeftButton);
    // Two boxes in order: the Save refusal, then the missing-registration hint from the sign-in
    // click.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text, u"Please sign in to Microsoft 365."_s);
    EXPECT_TRUE(boxes[1].text.contains("pagora-cli config set --machine MicrosoftClientId"_L1));
    EXPECT_TRUE(browser.Opened.isEmpty());
    // Cleared so the later checks see only what the working sign-in raises.
    boxes.clear();

    // Authority, Graph address and client id are registered for the machine; unlike the Google
    // case no secret is given.
    TSettingsBatch machine(RegistryRoot::LocalMachine);
    machine.SetFromText(TSettingKey::MicrosoftAuthority, fake.Authority());
    machine.SetFromText(TSettingKey::MicrosoftGraphUrl, fake.GraphUrl());
    machine.SetFromText(TSettingKey::MicrosoftClientId, fake.ClientId);
    ASSERT_TRUE(machine.Commit());
    QTest::mouseClick(signIn, Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    EXPECT_EQ(Edit(u"UedtLogin"_s)->text(), fake.Email);
    EXPECT_TRUE(S::ReadText(TSettingKey::MicrosoftRefreshToken).isEmpty()); // not before Save

    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    EXPECT_EQ(S::ReadText(TSettingKey::MicrosoftRefreshToken), fake.RefreshToken);
    EXPECT_EQ(S::ReadText(TSettingKey::MicrosoftLogin), fake.Email);
    EXPECT_EQ(S::GetConnectionType(), static_cast<int>(TProviderCode::Microsoft365));
    // Saving one provider's sign-in leaves the other provider's token alone.
    EXPECT_EQ(S::GetGmailRefreshToken(), u"1//gmail"_s);
}

TEST_F(SettingsWindowTest, BadGatewayIsRefusedWithItsFault)
{
    // Each malformed gateway with the reason the window must give for it.
    const struct
    {
        QString typed;
        QString fault;
    } cases[] = {
        {u"sms@localhost"_s, u"no dot in the part after @"_s},
        {u"sms@"_s, u"the part after @ is missing"_s},
        {u"@gw.example.com"_s, u"nothing before @"_s},
        {u"sms@gateway.c"_s, u"the ending after the last dot is too short"_s},
        {u"sms@gw..example.com"_s, u"it contains \"..\""_s},
        {u"sms.gw.example.com"_s, u"there is no @"_s},
        {u"sms gw@example.com"_s, u"it holds a blank, a bracket out of place or more than one address"_s},
    };
    Open();
    // The same window serves every case; boxes is cleared so each case's single box is counted on
    // its own.
    for (const auto &c : cases) {
        boxes.clear();
        Retype(u"leSMSGateway"_s, c.typed);
        QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1) << c.typed.toStdString();
        EXPECT_EQ(boxes[0].text,
                  u"The gateway address is not valid.\r\n\"%1\" is not an e-mail address: %2."_s.arg(c.typed, c.fault));
        // The bad text is left selected for retyping, and the stored gateway keeps the fixture's
        // value.
        EXPECT_EQ(Edit(u"leSMSGateway"_s)->selectedText(), c.typed);
        EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);
    }
}

TEST_F(SettingsWindowTest, AGatewayWithADisplayNameIsKeptAsItsAddress)
{
    Open();
    // A display name with the address in angle brackets is accepted, and only the bracketed
    // address is stored.
    Retype(u"leSMSGateway"_s, u"SMS Gateway <sms+de@gw.technology>"_s);
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(S::GetSMSGateway(), u"sms+de@gw.technology"_s);
    // The edit shows what was kept.
    EXPECT_EQ(Edit(u"leSMSGateway"_s)->text(), u"sms+de@gw.technology"_s);
}

TEST_F(SettingsWindowTest, ProxyPortTakesDigitsOnlyAndPastedTextIsValidated)
{
    Open();
    // The port edit can be used only once the proxy is enabled.
    Find<QCheckBox>(u"UcbEnableProxy"_s)->click();
    QLineEdit *port = Edit(u"UedtProxyPort"_s);
    EXPECT_TRUE(port->isEnabled());
    port->setFocus();
    // Typed keys pass a digit filter: of 8a0- only 8 and 0 remain.
    QTest::keyClicks(port, u"8a0-"_s);
    EXPECT_EQ(port->text(), u"80"_s);

    port->clear();
    QApplication::clipboard()->setText(u"8o8o"_s);
    // A paste is not filtered, so 8o8o is taken as is and left to the check on Save.
    QTest::keyClick(port, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(port->text(), u"8o8o"_s);

    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    // The check refuses it, the window stays open and the proxy stays off in the settings.
    EXPECT_EQ(boxes[0].text, u"Please enter a proxy port from 1 to 65535."_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(S::GetProxyEnable());

    // Without the proxy the port is not looked at.
    Find<QCheckBox>(u"UcbEnableProxy"_s)->click();
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(SettingsWindowTest, ServerPortAndSenderAddressAreChecked)
{
    Open();
    // Each case sets one field directly and expects Save to name that field's fault.
    const struct
    {
        const char *edit;
        QString text;
        QString message;
    } cases[] = {
        {"UedtPort", u"99999"_s, u"Please enter a port from 1 to 65535."_s},
        {"UedtPort", u"0"_s, u"Please enter a port from 1 to 65535."_s},
        {"UedtSender", u"sms@localhost"_s,
         u"The sender address is not valid.\r\n\"sms@localhost\" is not an e-mail address: no dot in the part after "
         u"@."_s},
        {"UedtSender", u"a@example.com\r\nRCPT TO:<b@example.com>"_s,
         u"The sender address is not valid.\r\n\"a@example.com\r\nRCPT TO:<b@example.com>\" is not an e-mail "
         u"address: it contains a control character (a line break or a tab)."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit);
        boxes.clear();
        const QString name = QString::fromLatin1(c.edit);
        QLineEdit *edit = Edit(name);
        edit->setText(c.text);
        QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_TRUE(window->isVisible());
        // The window puts focus on the faulty edit and selects all of its text.
        EXPECT_EQ(window->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), c.text);
        EXPECT_EQ(S::GetSMTPPort(), u"2525"_s); // nothing saved
        EXPECT_TRUE(S::GetSMTPSender().isEmpty());
        // Each field is put back between cases, the port to the stored 2525 and the sender to
        // empty, so the next case fails only on its own field.
        edit->setText(name == u"UedtPort"_s ? u"2525"_s : QString());
    }
    // Unlike the gateway, a sender with a display name is stored whole, name and brackets
    // included.
    Edit(u"UedtSender"_s)->setText(u"SMS Office <office@velmar.example>"_s);
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(S::GetSMTPSender(), u"SMS Office <office@velmar.example>"_s);
}

TEST_F(SettingsWindowTest, ClosingAsksOnlyWhenSomethingChanged)
{
    Open();
    // With nothing changed the dialog closes without asking.
    window->reject();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.isEmpty());

    Open();
    QTest::keyClicks(Edit(u"leSMSGateway"_s), u"x"_s);
    // Answering No to the discard question keeps the window open with the change intact.
    TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
        boxes.append(shown);
        return QMessageBox::No;
    });
    // Escape goes the same way as closing and asks first.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Discard the changes?"_s);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::No);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(SaveEnabled());

    TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
        boxes.append(shown);
        return QMessageBox::Yes;
    });
    // With Yes the window closes, and since nothing was saved the stored gateway is unchanged.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);
}

TEST_F(SettingsWindowTest, GroupColumnsLineUpInEveryLanguage)
{
    // Each language lays the window out again at its minimum size, the tightest layout, where
    // misaligned or clipped columns would show.
    for (const QString &language : {u"en"_s, u"de"_s, u"fr"_s}) {
        SCOPED_TRACE(language.toStdString());
        S::SetLanguage(language);
        Open();
        window->resize(window->minimumSize());
        // Lets the layout settle after the resize before positions are read.
        QApplication::processEvents();
        // Left edge of a control in window coordinates, so controls in different groups can be
        // compared.
        const auto left = [this](const char *name) {
            QWidget *control = Find<QWidget>(QString::fromLatin1(name));
            return control->mapTo(window.get(), QPoint(0, 0)).x();
        };
        // The login and proxy-domain columns share one left edge, as do the password and
        // proxy-port columns.
        EXPECT_EQ(left("UedtLogin"), left("UedtProxyDomain"));
        EXPECT_EQ(left("UlPassword"), left("UlProxyPort"));
        EXPECT_EQ(left("UedtPassword"), left("UedtProxyPort"));
        for (const char *name : {"UedtLogin", "UedtPassword", "UedtDomain", "UedtPort", "UedtProxyDomain",
                                 "UedtProxyPort", "UedtProxyLogin", "UedtProxyPassword"}) {
            QLineEdit *edit = Edit(QString::fromLatin1(name));
            // Room for a dozen characters at least.
            EXPECT_GE(edit->width(), QFontMetrics(edit->font()).horizontalAdvance(u"xxxxxxxxxxxx"_s)) << name;
        }
        for (const char *name : {"UlLogin", "UlPassword", "UlDomain", "UlPort", "UlProxyDomain", "UlProxyPort",
                                 "UlProxyLogin", "UlProxyPassword", "UchbAddNameToEmail"}) {
            QWidget *caption = Find<QWidget>(QString::fromLatin1(name));
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << name << " is cut";
        }
        // Dropped so the next language builds a fresh window.
        window.reset();
    }
}

TEST_F(SettingsWindowTest, ExchangeAddressIsCompletedWhileTyping)
{
    Open();
    ChooseProvider(S::ConnectionExchange);
    QLineEdit *url = Edit(u"UedtDomain"_s);
    // Retype empties the field first; a bare host part is left alone.
    Retype(u"UedtDomain"_s, u"mail"_s);
    EXPECT_EQ(url->text(), u"mail"_s);
    QTest::keyClicks(url, u"."_s);
    EXPECT_EQ(url->text(), u"https://mail."_s);
    // A slash after the host completes the usual path and selects it, so typing on replaces it.
    QTest::keyClicks(url, u"example.com/"_s);
    EXPECT_EQ(url->text(), u"https://mail.example.com/EWS/Exchange.asmx"_s);
    EXPECT_EQ(url->selectedText(), u"EWS/Exchange.asmx"_s);

    // Backspace takes the ending back; typing on replaces it.
    QTest::keyClick(url, Qt::Key_Backspace);
    EXPECT_EQ(url->text(), u"https://mail.example.com/"_s);
    QTest::keyClicks(url, u"ews"_s);
    EXPECT_EQ(url->text(), u"https://mail.example.com/ews"_s);

    // A scheme the user typed is kept; only the path is added.
    Retype(u"UedtDomain"_s, u"http://mail.example.com/"_s);
    EXPECT_EQ(url->text(), u"http://mail.example.com/EWS/Exchange.asmx"_s);
    EXPECT_TRUE(window->NeedReconnect());

    // Only the Exchange address is completed.
    ChooseProvider(S::ConnectionSMTP);
    // For SMTP the same field holds a server name and is not completed.
    Retype(u"UedtDomain"_s, u"smtp.example.com/"_s);
    EXPECT_EQ(url->text(), u"smtp.example.com/"_s);
}

TEST_F(SettingsWindowTest, ListsTheConnectedProvidersBooks)
{
    // Stored: one book the connection has and one it does not.
    S::SetAddressBooks({u"Second"_s, u"Missing"_s});
    auto connection = std::make_shared<FakeMailConnection>();
    // Four books; the one of type 0 must stay out of the list.
    for (const auto &[name, type] :
         {std::pair{u"First"_s, 1}, std::pair{u"Hidden"_s, 0}, std::pair{u"Second"_s, 2}, std::pair{u"Third"_s, 7}})
        connection->AddBook(MakeBook(name, type));
    Connect(connection);
    Open();

    ASSERT_TRUE(BooksArrived());
    // Missing does not appear, being absent from the connection, and of the stored two only Second
    // is ticked.
    EXPECT_EQ(Books(), (QStringList{u"First"_s, u"Second"_s, u"Third"_s}));
    EXPECT_EQ(Books(true), QStringList{u"Second"_s});
    auto *list = Find<QListWidget>(u"lvAddressBooks"_s);
    // The first row carries an icon and the third, of type 7, none.
    EXPECT_FALSE(list->item(0)->icon().isNull());
    EXPECT_TRUE(list->item(2)->icon().isNull());
    // Ticking the stored books on arrival is not a change.
    EXPECT_FALSE(SaveEnabled());

    // Ticking a book is a change that needs no reconnect.
    list->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_FALSE(window->NeedReconnect());
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    // Apply stores the ticked books in list order without disconnecting: one connect, no free.
    EXPECT_EQ(S::GetAddressBooks(), (QStringList{u"First"_s, u"Second"_s}));
    EXPECT_FALSE(window->Reconnected()); // nothing to reconnect: the connection stays
    EXPECT_EQ(session.State(), TProviderState::Available);
    EXPECT_EQ(connection->ConnectCount(), 1);
    EXPECT_EQ(connection->FreeCount(), 0);
    EXPECT_EQ(Books(true), (QStringList{u"First"_s, u"Second"_s}));
    // After Apply the window matches the stored settings again.
    EXPECT_FALSE(SaveEnabled());
}

TEST_F(SettingsWindowTest, BooksThatCouldNotBeListedAreKeptUnlessTheProviderChanges)
{
    S::SetAddressBooks({u"Contacts"_s});
    Open(); // no connection: the list stays empty
    Retype(u"leSMSGateway"_s, u"other@gw.example.com"_s);
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    // A list that could not be shown does not wipe the stored choice when something else is
    // applied.
    EXPECT_EQ(S::GetAddressBooks(), QStringList{u"Contacts"_s});

    // Another provider's books mean nothing to the new one.
    window.reset();
    Open();
    ChooseProvider(S::ConnectionExchange);
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionExchange);
    EXPECT_TRUE(S::GetAddressBooks().isEmpty());
}

TEST_F(SettingsWindowTest, SystemProxyIsShownWhenNoneIsStored)
{
    // Set after the fixture cleared it; the fixture restores the earlier state afterwards.
    qputenv("http_proxy", "http://proxy.example.com:3128/");
    Open();
    // The host and port are taken from the URL, the proxy is not switched on, and showing them is
    // not a change.
    EXPECT_EQ(Edit(u"UedtProxyDomain"_s)->text(), u"proxy.example.com"_s);
    EXPECT_EQ(Edit(u"UedtProxyPort"_s)->text(), u"3128"_s);
    EXPECT_FALSE(Find<QCheckBox>(u"UcbEnableProxy"_s)->isChecked());
    EXPECT_FALSE(SaveEnabled());

    window.reset();
    // A stored proxy domain takes precedence over the environment.
    S::SetProxyDomain(u"stored.example.com"_s);
    Open();
    EXPECT_EQ(Edit(u"UedtProxyDomain"_s)->text(), u"stored.example.com"_s);
}

// The list is asked for behind the call the provider is busy with: the
// window opens at once, takes input, and fills the list when the answer comes.
TEST_F(SettingsWindowTest, BookListArrivesWithoutBlockingTheWindow)
{
    S::SetAddressBooks({u"Contacts"_s});
    auto connection = std::make_shared<FakeMailConnection>();
    connection->AddBook(MakeBook(u"Contacts"_s, 1));
    Connect(connection);
    // The fake holds its next search until released, so the session stays busy inside that call.
    connection->HoldSearch();
    bool released = false;
    // If an assertion ends the test early, the guard still releases the held search before the
    // fixture's destructor waits on the session.
    const auto release = qScopeGuard([&] {
        if (!released)
            connection->ReleaseSearch();
    });
    session.SearchInAddressBooks(u"jo"_s, {});
    // Waits until the search has reached the connection, so the window opens behind it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connection->Searches().isEmpty(); }));

    Open();
    // The list is empty while the search is held, yet typing works and enables Save.
    EXPECT_TRUE(Books().isEmpty());
    QTest::keyClicks(Edit(u"leSMSGateway"_s), u"x"_s);
    EXPECT_TRUE(SaveEnabled());

    connection->ReleaseSearch();
    // Set so the guard does not release a second time.
    released = true;
    ASSERT_TRUE(BooksArrived());
    EXPECT_EQ(Books(true), QStringList{u"Contacts"_s});
    EXPECT_EQ(Edit(u"leSMSGateway"_s)->text(), u"sms@gw.example.comx"_s); // the edit stays
    EXPECT_TRUE(SaveEnabled());
    // The list request comes after the search on the one connection, and none of the calls ran on
    // the main thread.
    EXPECT_EQ(connection->Calls(), (QStringList{u"Connect"_s, u"Search jo"_s, u"GetAddressBookList"_s}));
    EXPECT_FALSE(connection->CalledFromMainThread());
}

// The composer's attempt, still running when the window opens, ends here too:
// the list is filled then, and what was typed meanwhile stays.
TEST_F(SettingsWindowTest, HearsTheAttemptRunningWhenItOpens)
{
    auto connection = std::make_shared<FakeMailConnection>();
    connection->AddBook(MakeBook(u"Contacts"_s, 1));
    // The connect is held so the attempt is still running when the window opens.
    connection->HoldConnect();
    S::SetAddressBooks({u"Contacts"_s});
    session.SetConnectionFactory([connection](int) { return connection; });
    bool released = false;
    const auto release = qScopeGuard([&] {
        if (!released)
            connection->ReleaseConnect();
    });
    // The attempt cannot finish yet, so the call reports false and the session is Connecting.
    EXPECT_FALSE(session.CheckMailConnection(false, false));
    ASSERT_EQ(session.State(), TProviderState::Connecting);

    Open();
    QTest::keyClicks(Edit(u"leSMSGateway"_s), u"x"_s); // typed while connecting
    EXPECT_FALSE(window->Reconnected());
    connection->ReleaseConnect();
    released = true;
    // The window notices the end of an attempt it did not start and reports Reconnected.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Reconnected(); }, 30000));
    ASSERT_TRUE(BooksArrived());

    EXPECT_EQ(session.State(), TProviderState::Available);
    // The window used that attempt instead of connecting again.
    EXPECT_EQ(connection->ConnectCount(), 1);
    EXPECT_EQ(Books(true), QStringList{u"Contacts"_s});
    EXPECT_EQ(Edit(u"leSMSGateway"_s)->text(), u"sms@gw.example.comx"_s); // the edit stays
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(StatusText().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SettingsWindowTest, ApplyRetranslatesInTheChosenLanguage)
{
    Open();
    // Row 1 of the language list is German, as the later checks on de expect.
    Find<QComboBox>(u"cbLanguage"_s)->setCurrentIndex(1);
    EXPECT_TRUE(SaveEnabled());
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    EXPECT_EQ(S::GetLanguage(), u"de"_s);
    EXPECT_EQ(TTranslationCatalogue::CurrentLanguage(), u"de"_s);
    // Title and button text are compared with the catalogue's own German texts rather than fixed
    // strings.
    EXPECT_EQ(window->windowTitle(), TTranslationCatalogue::TranslateTo(u"de"_s, "Settings"));
    EXPECT_EQ(Find<QPushButton>(u"UbtnApply"_s)->text(), TTranslationCatalogue::TranslateTo(u"de"_s, "Apply"));
    // Retranslating keeps both choices, and the window counts itself saved.
    EXPECT_EQ(Find<QComboBox>(u"cbLanguage"_s)->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(u"UcmbProvider"_s)->currentIndex(), 2);
    EXPECT_FALSE(SaveEnabled());
    QCoreApplication::processEvents(); // the catalogue's own LanguageChange
    EXPECT_FALSE(SaveEnabled());
}

TEST_F(SettingsWindowTest, ApplyThatCannotConnectReportsAndKeepsTheSettings)
{
    // The test server accepts only smtp-user with the password right.
    SmtpTestServer server({.User = u"smtp-user"_s, .Password = u"right"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    S::SetSMTPDomain(u"127.0.0.1"_s);
    S::SetSMTPPort(QString::number(server.Port()));
    // Connected to a fake first; "Apply" makes the real provider.
    auto given = std::make_shared<FakeMailConnection>();
    // The first connection is the fake, so the window opens on a connected session; each later one
    // is the real provider for the chosen code. std::exchange yields true once, then false.
    session.SetConnectionFactory([given, first = true](int code) mutable -> TMailConnectionPtr {
        if (std::exchange(first, false))
            return given;
        return TProviderRegistry::Create(code);
    });
    ASSERT_TRUE(ConnectSession());
    Open();

    // The wrong password is applied, which reconnects through the real provider against the local
    // server.
    Retype(u"UedtPassword"_s, u"wrong"_s);
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    EXPECT_EQ(session.State(), TProviderState::Connecting);
    EXPECT_EQ(StatusText(), u"Connecting to provider..."_s);
    QTest::keyClicks(Edit(u"leSMSGateway"_s), u"x"_s); // not counted while connecting
    EXPECT_FALSE(SaveEnabled());
    // Waits up to 60 seconds for the failure to be reported.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 60000));

    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(
        boxes[0].text,
        u"No connection to SMTP\r\nThe server refused the log-in: 535 5.7.8 Authentication credentials invalid\r\nPlease check settings or contact your system administrator."_s);
    EXPECT_EQ(boxes.size(), 1);
    // The list says why it stays empty.
    EXPECT_EQ(StatusText(), u"Could not connect to the provider, so its address books cannot be listed."_s);
    EXPECT_TRUE(window->Reconnected());
    // The fake was freed before the real provider tried and failed.
    EXPECT_EQ(given->FreeCount(), 1);
    EXPECT_EQ(given->ConnectCount(), 1);
    // The session still holds a connection object although it is NotAvailable.
    EXPECT_TRUE(session.HasConnection());
    EXPECT_EQ(session.State(), TProviderState::NotAvailable);
    EXPECT_EQ(S::GetSMTPPassword(), u"wrong"_s); // saved all the same
    QTest::keyClicks(Edit(u"leSMSGateway"_s), u"y"_s);
    // Once the attempt is over, typing counts as a change again.
    EXPECT_TRUE(SaveEnabled());
}

// A log-in that goes in clear text is pointed out beside the SMTP fields, as
// the window's own log-in check found it; typing asks the server nothing.
TEST_F(SettingsWindowTest, AClearTextLogInIsPointedOutBesideTheSmtpFields)
{
    SmtpTestServer server({.User = u"smtp-user"_s, .Password = u"right"_s});
    ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
    const QString port = QString::number(server.Port());
    S::SetSMTPDomain(u"127.0.0.1"_s);
    S::SetSMTPPort(port);
    Open();
    auto *notice = Find<QLabel>(u"UlClearTextLogIn"_s);
    EXPECT_FALSE(notice->isVisible()); // nothing known of the server yet

    Retype(u"UedtPassword"_s, u"right"_s);
    // Apply with the right password connects, and the window's check of that log-in finds the
    // server offering no STARTTLS.
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), u"This server offers no STARTTLS: the log-in goes unencrypted."_s);
    // Sessions so far; none of the changes below may raise the count.
    const int sessions = server.Sessions();

    auto *ssl = Find<QCheckBox>(u"UchbUseSSL"_s);
    // SSL encrypts the log-in, so the notice hides, and it returns when SSL is unticked.
    ssl->setChecked(true);
    EXPECT_FALSE(notice->isVisible());
    ssl->setChecked(false);
    EXPECT_TRUE(notice->isVisible());
    Retype(u"UedtPort"_s, u"25"_s); // another server: not known
    EXPECT_FALSE(notice->isVisible());
    Retype(u"UedtPort"_s, port);
    EXPECT_TRUE(notice->isVisible());
    // Both login and password are emptied.
    Retype(u"UedtLogin"_s, QString());
    Retype(u"UedtPassword"_s, QString());
    EXPECT_FALSE(notice->isVisible()); // no log-in at all
    ChooseProvider(S::ConnectionGmail);
    EXPECT_FALSE(notice->isVisible());
    // None of the edits opened a new session with the server.
    EXPECT_EQ(server.Sessions(), sessions);
}

} // namespace

namespace {

// Nothing stored for the provider: what a new user's settings look like.
void ForgetProvider()
{
    // Writes over the stored provider; the next check makes sure it now counts as not stored.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, u"ConnectionType"_s, QString()));
    ASSERT_FALSE(S::IsStored(TSettingKey::ConnectionType));
}

} // namespace

// A first start preselects only a provider an administrator has prepared;
// otherwise nothing, each provider telling what it needs.
TEST_F(SettingsWindowTest, AFirstStartPreselectsOnlyAPreparedProvider)
{
    // Machine-wide values per case and the provider the window must preselect, 0 meaning none.
    const struct
    {
        const char *what;
        QString googleId, googleSecret, microsoftAuthority, microsoftId;
        int expected;
    } cases[] = {
        {"nothing preset", {}, {}, {}, {}, 0},
        {"Google id without its secret", u"id"_s, {}, {}, {}, 0},
        {"Google credentials", u"id"_s, u"secret"_s, {}, {}, S::ConnectionGmail},
        {"Microsoft client id without authority", {}, {}, {}, u"id"_s, 0},
        {"Microsoft registration",
         {},
         {},
         u"https://login.example.com/tenant"_s,
         u"id"_s,
         static_cast<int>(TProviderCode::Microsoft365)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no stored provider and writes all four machine values, overwriting
        // the previous case's.
        ForgetProvider();
        TSettingsBatch machine(RegistryRoot::LocalMachine);
        machine.SetFromText(TSettingKey::GoogleClientId, c.googleId);
        machine.SetFromText(TSettingKey::GoogleClientSecret, c.googleSecret);
        machine.SetFromText(TSettingKey::MicrosoftAuthority, c.microsoftAuthority);
        machine.SetFromText(TSettingKey::MicrosoftClientId, c.microsoftId);
        ASSERT_TRUE(machine.Commit());
        Open();
        auto *provider = Find<QComboBox>(u"UcmbProvider"_s);
        // The row is expected minus one; for 0 that is -1, no row selected.
        EXPECT_EQ(provider->currentIndex(), c.expected - 1);
        auto *needs = Find<QLabel>(u"UlProviderNeeds"_s);
        // The needs label shows only when a provider is preselected; isVisibleTo judges it
        // relative to the window.
        EXPECT_EQ(needs->isVisibleTo(window.get()), c.expected != 0);
        if (c.expected == 0) {
            // Nothing to fill in before a provider is chosen.
            EXPECT_FALSE(Edit(u"UedtLogin"_s)->isEnabled());
            EXPECT_FALSE(Edit(u"UedtDomain"_s)->isEnabled());
        }
        window.reset();
    }

    // A stored 0 is what older versions saved for a user who chose: Gmail.
    ASSERT_TRUE(S::SetConnectionType(0));
    Open();
    EXPECT_EQ(Find<QComboBox>(u"UcmbProvider"_s)->currentIndex(), S::ConnectionGmail - 1);
}

TEST_F(SettingsWindowTest, EachProviderSaysWhatItNeedsAndSavingWithoutOneIsRefused)
{
    ForgetProvider();
    Open();
    auto *provider = Find<QComboBox>(u"UcmbProvider"_s);
    auto *needs = Find<QLabel>(u"UlProviderNeeds"_s);
    // No stored provider: nothing is selected.
    ASSERT_EQ(provider->currentIndex(), -1);
    // Every row from 1 on carries a tool tip beginning with Needs:.
    for (int index = 1; index < provider->count(); ++index) {
        const QString tip = provider->itemData(index, Qt::ToolTipRole).toString();
        EXPECT_TRUE(tip.startsWith(u"Needs: "_s)) << tip.toStdString();
        // Pointing at an item in the open list tells the same.
        Q_EMIT provider->highlighted(index);
        EXPECT_EQ(needs->text(), tip);
    }
    // Row 2 is the SMTP provider.
    EXPECT_EQ(provider->itemData(2, Qt::ToolTipRole).toString(), u"Needs: your organisation's SMTP server"_s);

    // Save without a provider: told, nothing lost, nothing stored.
    Retype(u"leSMSGateway"_s, u"new@gw.example.com"_s);
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, u"Choose a provider."_s);
    EXPECT_TRUE(window->isVisible());
    // The refusal moves focus to the provider choice and keeps the typed gateway, storing neither.
    EXPECT_EQ(window->focusWidget(), provider);
    EXPECT_EQ(Edit(u"leSMSGateway"_s)->text(), u"new@gw.example.com"_s);
    EXPECT_FALSE(S::IsStored(TSettingKey::ConnectionType));
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);

    ChooseProvider(S::ConnectionSMTP);
    EXPECT_EQ(needs->text(), u"Needs: your organisation's SMTP server"_s);
    QTest::mouseClick(Find<QPushButton>(u"UbtnSave"_s), Qt::LeftButton);
    // Still one box: with SMTP chosen Save passes and stores the gateway typed earlier as well.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(S::GetConnectionType(), S::ConnectionSMTP);
    EXPECT_EQ(S::GetSMSGateway(), u"new@gw.example.com"_s);
}

// Without its client program the groupware provider is listed, disabled with
// the reason; a choice of it copied from elsewhere is shown and refused with
// that reason rather than failing later.
TEST_F(SettingsWindowTest, TheGroupwareProviderWithoutItsClientIsShownDisabled)
{
    // Preconditions: the groupware client is absent on this machine and that provider is the
    // stored one.
    ASSERT_FALSE(S::IsGroupWiseInstalled());
    ASSERT_TRUE(S::SetConnectionType(S::ConnectionGroupWise));
    Open();
    auto *provider = Find<QComboBox>(u"UcmbProvider"_s);
    const QString reason = TProviderRegistry::UnavailableReason(S::ConnectionGroupWise);
    ASSERT_FALSE(reason.isEmpty());
    // The rows are items of a standard model, so each one can be disabled on its own.
    auto *model = qobject_cast<QStandardItemModel *>(provider->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(0)->isEnabled());
    EXPECT_TRUE(model->item(2)->isEnabled());
    // The stored choice is still shown, on its disabled row 0, with the reason in the needs label.
    EXPECT_EQ(provider->currentIndex(), 0);
    EXPECT_EQ(Find<QLabel>(u"UlProviderNeeds"_s)->text(), reason);

    Retype(u"leSMSGateway"_s, u"new@gw.example.com"_s);
    // Apply is refused with the same reason in a box, and nothing is stored.
    QTest::mouseClick(Find<QPushButton>(u"UbtnApply"_s), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, reason);
    EXPECT_FALSE(boxes[0].text.contains(u"Exception"_s));
    EXPECT_EQ(S::GetSMSGateway(), u"sms@gw.example.com"_s);
}

// Every edit and choice of the window explains itself with an example, in
// each language, and the renamed captions are translated.
TEST_F(SettingsWindowTest, EveryFieldHasATranslatedToolTip)
{
    // English tips keyed by object name, filled on the first pass and compared against on the
    // later ones, so en must stay first in the list.
    QMap<QString, QString> english;
    for (const QString &language : {u"en"_s, u"de"_s, u"fr"_s}) {
        SCOPED_TRACE(language.toStdString());
        S::SetLanguage(language);
        Open();
        QList<QWidget *> fields;
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            fields.append(edit);
        for (QComboBox *choice : window->findChildren<QComboBox *>())
            fields.append(choice);
        // At least 11 edits and choices, so a window that lost its fields cannot pass on an almost
        // empty loop.
        ASSERT_GE(fields.size(), 11);
        for (QWidget *field : std::as_const(fields)) {
            const QString tip = field->toolTip();
            EXPECT_FALSE(tip.isEmpty()) << field->objectName().toStdString() << " has no tool tip";
            if (language == u"en"_s)
                english.insert(field->objectName(), tip);
            else
                EXPECT_NE(tip, english.value(field->objectName()))
                    << field->objectName().toStdString() << " is not translated";
        }
        // The renamed captions: English gives the new names, the other languages something else.
        const QString gateway = Find<QLabel>(u"lSMSAddress"_s)->text();
        const QString server = Find<QLabel>(u"UlDomain"_s)->text();
        if (language == u"en"_s) {
            EXPECT_EQ(gateway, u"Gateway address"_s);
            EXPECT_EQ(server, u"SMTP server"_s);
            // The port tip gives 587, 465 and 25 as examples.
            EXPECT_EQ(Edit(u"UedtPort"_s)->toolTip(),
                      u"The SMTP server's port: 587 for STARTTLS, 465 for SSL, 25 without encryption"_s);
        } else {
            EXPECT_NE(gateway, u"Gateway address"_s);
            EXPECT_NE(server, u"SMTP server"_s);
        }
        window.reset();
    }
}
