// The composition window's "Dial plan configuration..." command.
#include "app/ui/DialPlanManagerForm.h"
#include "app/ui/frmNewSMS.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "support/FakeMailConnection.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Opens the composition window with an empty argument list, triggers its dial plan action and
// checks that the editor receives the dial plan file named in the settings. The settings live in a
// temporary store, and every message box answers Ok.
TEST(NewSMSWindowDialPlan, OpensTheEditorOnTheDialPlanOfTheSettings)
{
    TempSettingsStore store;
    TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
    TMessageBox::SetAnswerer([](const TMessageBox::Shown &) { return QMessageBox::Ok; });
    {
        TProviderSession session;
        session.SetConnectionFactory([](int) { return std::make_shared<FakeMailConnection>(); });
        auto window = std::make_unique<TfrmNewSMS>(session, QStringList{});
        auto *action = window->findChild<QAction *>(u"Dialplanconfiguration1"_s);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(action->text(), u"&Dial plan configuration..."_s);

        QString opened;
        // The handler records the file the editor was given and rejects the dialog, so the modal
        // editor closes and trigger returns.
        WhenModalShows<TDialPlanConfigForm>([&opened](TDialPlanConfigForm *form) {
            opened = form->XmlFile();
            form->reject();
        });
        action->trigger();
        EXPECT_EQ(opened, TApplicationSettings::GetDialPlan());
        // The name must also be non-empty, so two empty names cannot make the comparison above
        // pass.
        EXPECT_FALSE(opened.isEmpty());
        // The window goes first; the session's worker must end.
        window.reset();
        EXPECT_TRUE(session.Finish(30000));
    }
    TMessageBox::SetAnswerer({});
}
