/*
 * Tests the reply-address search. It looks a contact up by e-mail address through a provider
 * session backed by a fake GroupWise connection. When there is nothing to fill, it reports
 * NotFound or NoPhoneNumbers with one information message. A single number is filled without
 * asking, and several numbers open the choose-address dialog. SetUp records every message box and
 * answers it with Ok, so tests read what the user would have seen instead of blocking. The session
 * must reach Available before a test runs, and TearDown must finish it before the answerer is
 * cleared.
 */
#include "recipients/ui/ReplyAddressSearch.h"

#include "addressbook/ui/frmChooseAddress.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using TOutcome = TReplyAddressSearch::TOutcome;

class ReplyAddressSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each message box is appended to messages and answered with Ok, so no test waits on a
        // modal box and each can count the boxes shown.
        TMessageBox::SetAnswerer([this](const TMessageBox::Shown &shown) {
            messages.append(shown);
            return QMessageBox::Ok;
        });
        // The factory ignores its int argument and returns the one shared fake, so search results
        // set on connection are the ones the session sees.
        session.SetConnectionFactory([this](int) { return connection; });
        session.CheckMailConnection(false, false);
        // Tests start only once the connection check has made the session Available; if that takes
        // more than 30 s, SetUp fails the test.
        ASSERT_TRUE(QTest::qWaitFor([this] { return session.State() == TProviderState::Available; }, 30000));
    }
    void TearDown() override
    {
        // The answerer is reset only after the session has finished, so nothing shown during
        // shutdown reaches a list that is about to be destroyed.
        EXPECT_TRUE(session.Finish(30000));
        TMessageBox::SetAnswerer({});
    }

    TReplyAddressSearch::TResult Run()
    {
        // The display name passed here appears both in the message text and in each "Name
        // <number>" entry; the real chooser's Choose is passed, so the dialog under test is the
        // real one.
        return TReplyAddressSearch::Run(nullptr, session, u"jane@example.com"_s, u"Jane Doe"_s,
                                        &TfrmChooseAddress::Choose);
    }

    TempSettingsStore store;
    std::shared_ptr<FakeMailConnection> connection =
        std::make_shared<FakeMailConnection>(TProviderCode::GroupWise, u"GroupWise"_s);
    TProviderSession session;
    QList<TMessageBox::Shown> messages;
};

} // namespace

TEST_F(ReplyAddressSearchTest, NothingToFillIsToldToTheUser)
{
    const struct
    {
        bool found;
        QList<TAddressBookContact> hits;
        TOutcome outcome;
        QString message;
    } cases[] = {
        {false, {}, TOutcome::NotFound, u"Contact Jane Doe is not found."_s},
        {true, {}, TOutcome::NoPhoneNumbers, u"Contact Jane Doe does not contain phone numbers."_s},
    };
    // Found=false gives NotFound, and found=true with no hits gives NoPhoneNumbers; both give no
    // entries and exactly one information box captioned Pagora.
    for (const auto &c : cases) {
        // The fixture lives across iterations, so the recorded boxes are cleared before each case.
        messages.clear();
        connection->SetEMailSearchResult(u"jane@example.com"_s, c.found, c.hits);
        const TReplyAddressSearch::TResult result = Run();
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_TRUE(result.Entries.isEmpty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().icon, QMessageBox::Information);
        EXPECT_EQ(messages.first().caption, u"Pagora"_s);
        EXPECT_EQ(messages.first().text, c.message);
    }
}

TEST_F(ReplyAddressSearchTest, OneNumberIsFilledWithoutAsking)
{
    // One book with one number: the entry is "Jane Doe <+49 171 1>", and neither a message nor the
    // chooser appears.
    connection->SetEMailSearchResult(u"jane@example.com"_s, true, {{u"Staff"_s, {{u"Mobile"_s, u"+49 171 1"_s}}}});
    const TReplyAddressSearch::TResult result = Run();
    EXPECT_EQ(result.Outcome, TOutcome::Found);
    EXPECT_EQ(result.Entries, QStringList{u"Jane Doe <+49 171 1>"_s});
    EXPECT_TRUE(messages.isEmpty());
}

// Two numbers (here in two books): the user picks; Cancel gives Cancelled.
TEST_F(ReplyAddressSearchTest, SeveralNumbersAreChosenByTheUser)
{
    connection->SetEMailSearchResult(
        u"jane@example.com"_s, true,
        {{u"Staff"_s, {{u"Mobile"_s, u"+49 171 1"_s}}}, {u"Private"_s, {{u"Home"_s, u"030 2"_s}}}});
    // Runs once the chooser is shown modally: it expects one group box per book, ticks the first
    // box of the second book ("030 2") and confirms with OK.
    WhenModalShows<TfrmChooseAddress>([](TfrmChooseAddress *choice) {
        ASSERT_EQ(choice->GroupBoxes().size(), 2);
        choice->CheckBoxes(1).first()->setChecked(true);
        choice->findChild<QPushButton *>(u"UOKButton"_s)->click();
    });
    TReplyAddressSearch::TResult result = Run();
    EXPECT_EQ(result.Outcome, TOutcome::Found);
    EXPECT_EQ(result.Entries, QStringList{u"Jane Doe <030 2>"_s});

    WhenModalShows<TfrmChooseAddress>(
        [](TfrmChooseAddress *choice) { choice->findChild<QPushButton *>(u"UCancelButton"_s)->click(); });
    result = Run();
    EXPECT_EQ(result.Outcome, TOutcome::Cancelled);
    EXPECT_TRUE(result.Entries.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}
