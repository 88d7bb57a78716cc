#include "Command.h"

#include "AddinText.h"
#include "ClientLauncher.h"
#include "MessageFields.h"
#include "ui/AddinMessageBox.h"

using namespace Qt::Literals::StringLiterals;

// Each Command exposes the host's command members, most fixed (empty parameters and ID, Validate
// 1, Help and Undo doing nothing), and its Execute maps the identifier given to the constructor
// onto arguments for StartClient, reading the selected message through the dispatch manager.
Command::Command(qint32 id) : m_nCmd(id)
{
    DefineProperty(u"BaseCmd"_s, [this] { return BaseCommand; });
    DefineProperty(u"LongPrompt"_s, [this] { return TAutomationValue(LongPrmt); });
    DefineProperty(u"Parameters"_s, [] { return TAutomationValue(QString()); });
    DefineProperty(u"PersistentID"_s, [] { return TAutomationValue(QString()); });
    DefineProperty(u"ToolTip"_s, [this] { return TAutomationValue(ToolTp); });
    DefineMethod(u"Execute"_s, [this](const TAutomationArgs &) {
        Execute();
        return TAutomationValue();
    });
    DefineMethod(u"Help"_s, [](const TAutomationArgs &) { return TAutomationValue(); });
    DefineMethod(u"Undo"_s, [](const TAutomationArgs &) { return TAutomationValue(); });
    DefineMethod(u"Validate"_s, [](const TAutomationArgs &) { return TAutomationValue(1); });
}

void Command::SetPrompts(const QString &longPrompt, const QString &toolTip)
{
    LongPrmt = longPrompt;
    ToolTp = toolTip;
}

void Command::Execute()
{
    switch (m_nCmd) {
    case kNone:
        return;
    case kSendSMS: {
        const TAutomationValue message = SelectedMessage();
        const TMessageContact contact = GetMessageContact(message);
        // For a sender named Anna the client gets -rn Anna, with the address after -re and the
        // subject after -s, each value a separate argument even when it holds blanks.
        StartClient(
            {u"-re"_s, contact.EmailAddress, u"-rn"_s, contact.Name, u"-s"_s, message.Get(u"Subject"_s).ToText()});
        return;
    }
    case kNewSMS:
        StartClient({});
        return;
    case kSendAnswer:
        // With a subject "+4917012345 replied" the client gets -ph +4917012345; with no number in
        // the subject the value after -ph is empty.
        StartClient({u"-ph"_s, GetMessagePhone(SelectedMessage())});
        return;
    default:
        // An identifier with no case here, such as 2, shows "Command_ID = 2 is not found." in a
        // plain box.
        ShowAddinMessage(AddinText(QT_TRANSLATE_NOOP("Addin", "Command_ID = %d is not found."))
                             .replace(u"%d"_s, QString::number(m_nCmd)),
                         TAddinMessageKind::Plain);
    }
}
