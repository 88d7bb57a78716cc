/*
 * Builds the list of named window makers used by the tests, one for each window of the
 * application. Each maker is a lambda that takes the provider session, the database connection and
 * a folder and returns a new window as an owned QWidget. Every maker shares that one signature, so
 * a caller can create any window by name with the same three arguments, while each lambda passes
 * on only what its constructor needs. All but the composition window are given a null parent,
 * which leaves the returned unique_ptr as their only owner.
 */
#include "AllWindows.h"

#include "addressbook/ui/ColumnsForm.h"
#include "addressbook/ui/FrmAddLocalContact.h"
#include "addressbook/ui/FrmGroups.h"
#include "addressbook/ui/FrmNewGroup.h"
#include "addressbook/ui/frmChoosePhoneNumber.h"
#include "addressbook/ui/frmSetBookPriorities.h"
#include "app/ui/AboutForm.h"
#include "app/ui/DialPlanManagerForm.h"
#include "app/ui/frmNewSMS.h"
#include "app/ui/ConnectionCheckWindow.h"
#include "app/ui/frmSettings.h"
#include "dialplan/ui/DialRuleEdit.h"
#include "gateway/ui/FormScheduledSmsCommand.h"
#include "gateway/ui/FormScheduledSmsListRequest.h"
#include "gateway/ui/frmDiscussionThread.h"
#include "gateway/ui/frmSendJournalRequest.h"
#include "history/ui/SendTimeDialog.h"
#include "history/ui/frmSentMessages.h"
#include "session/ProviderSession.h"
#include "store/DBConnection.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

QList<TWindowMaker> AllWindows()
{
    using W = std::unique_ptr<QWidget>;
    return {
        {u"composition"_s,
         [](TProviderSession &s, TDBConnection &, const QString &) -> W { return std::make_unique<TfrmNewSMS>(s); }},
        {u"settings"_s,
         [](TProviderSession &s, TDBConnection &, const QString &) -> W {
             return std::make_unique<TfrmSettings>(nullptr, s);
         }},
        {u"connection-check"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             return std::make_unique<TConnectionCheckWindow>(nullptr);
         }},
        {u"groups"_s,
         [](TProviderSession &s, TDBConnection &db, const QString &) -> W {
             return std::make_unique<TFrmGroups>(nullptr, s, db);
         }},
        {u"add-contact"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             return std::make_unique<TFrmAddLocalContact>(nullptr);
         }},
        {u"new-group"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             return std::make_unique<TFrmNewGroup>(nullptr);
         }},
        {u"columns"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             // The columns form gets three flags with the third off, so both states appear.
             return std::make_unique<TColumnsForm>(nullptr, QList<bool>{true, true, false});
         }},
        {u"dial-plan"_s,
         [](TProviderSession &, TDBConnection &, const QString &folder) -> W {
             // The only maker that uses the folder argument: the dial plan file is looked up
             // inside that folder.
             return std::make_unique<TDialPlanConfigForm>(nullptr, QDir(folder).filePath(u"DialPlan.xml"_s));
         }},
        {u"dial-rule"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             return std::make_unique<TUDialRuleEditor>(nullptr, false);
         }},
        {u"scheduled-list"_s,
         [](TProviderSession &s, TDBConnection &, const QString &) -> W {
             return std::make_unique<TFormScheduledSmsListRequest>(nullptr, s);
         }},
        {u"scheduled-edit"_s,
         [](TProviderSession &s, TDBConnection &, const QString &) -> W {
             return std::make_unique<TFormScheduledSmsCommand>(nullptr, s);
         }},
        {u"phone-choice"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             // Two sample numbers and a title with non-ASCII letters and an "&", to exercise how
             // the chooser shows such a name.
             return std::make_unique<TfrmChoosePhoneNumber>(
                 nullptr, TPhoneNumbers{{u"Mobile"_s, u"+49 171 1234567"_s}, {u"Office"_s, u"+49 30 1234567"_s}},
                 u"Vertrieb Süd & Ost"_s);
         }},
        {u"send-time"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             // Opens with the current time as the initial send time.
             return std::make_unique<TSendTimeDialog>(nullptr, QDateTime::currentDateTime());
         }},
        {u"journal"_s,
         [](TProviderSession &s, TDBConnection &db, const QString &) -> W {
             // This window and the two below take the database by pointer, while the groups window
             // takes it by reference.
             return std::make_unique<TfrmSendJournalRequest>(nullptr, &db, s);
         }},
        {u"thread"_s,
         [](TProviderSession &s, TDBConnection &db, const QString &) -> W {
             return std::make_unique<TfrmDiscussionThread>(nullptr, &db, s);
         }},
        {u"sent-messages"_s,
         [](TProviderSession &s, TDBConnection &db, const QString &) -> W {
             return std::make_unique<TfrmSentMessages>(nullptr, &db, s);
         }},
        {u"about"_s,
         [](TProviderSession &, TDBConnection &, const QString &) -> W {
             return std::make_unique<TfrmAbout>(nullptr);
         }},
    };
}
