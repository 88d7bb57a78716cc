/*
 * Answers the host's command-factory calls: the constructor sets the current folder and the
 * add-in's language, and the context-menu and toolbar callbacks build Command objects for the
 * selected message and add them to the host's item collections, the menu ones only when their
 * caption is not already there.
 */
#include "CommandFactory.h"

#include "AddinSettings.h"
#include "AddinText.h"
#include "Command.h"
#include "MessageFields.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Filled(const char *text, const QString &value)
{
    return AddinText(text).replace(u"%s"_s, value);
}

// The host's collection counts from 1, so Item runs from 1 to Count; contains is used, so an
// existing caption that holds this text also counts as present.
bool HasEntry(const TAutomationValue &items, const QString &caption)
{
    const qint64 count = items.Get(u"Count"_s).ToInteger();
    for (qint64 i = 1; i <= count; ++i)
        if (items.Call(u"Item"_s, {i}).Get(u"Caption"_s).ToText().contains(caption))
            return true;
    return false;
}

// The prompt serves as both the long prompt and the tooltip of the new command.
void AddEntry(const TAutomationValue &items, qint32 id, const QString &caption, const QString &prompt)
{
    auto command = std::make_shared<Command>(id);
    command->SetPrompts(prompt, prompt);
    items.Call(u"Add"_s, {caption, command});
}

} // namespace

CommandFactory::CommandFactory()
{
    // Sets the current folder of the whole process, which the add-in shares with the host, to the
    // client's program folder.
    QDir::setCurrent(GetAddinAppDir());
    SetAddinLanguage(GetAddinLanguage());

    // Init answers 20; WantCommand and CustomizeMenu decline, BuildCommand gives nothing.
    DefineMethod(u"Init"_s, [](const TAutomationArgs &) { return TAutomationValue(20); });
    DefineMethod(u"WantCommand"_s, [](const TAutomationArgs &) { return TAutomationValue(false); });
    DefineMethod(u"BuildCommand"_s, [](const TAutomationArgs &) { return TAutomationValue(); });
    DefineMethod(u"CustomizeMenu"_s, [](const TAutomationArgs &) { return TAutomationValue(false); });
    DefineMethod(u"CustomizeContextMenu"_s, [](const TAutomationArgs &args) {
        CustomizeContextMenu(args.value(0).ToText(), args.value(1));
        return TAutomationValue();
    });
    DefineMethod(u"CustomizeToolBar"_s, [](const TAutomationArgs &args) {
        CustomizeToolBar(args.value(0).ToText(), args.value(1));
        // CustomizeToolBar answers false after adding its button.
        return TAutomationValue(false);
    });
}

void CommandFactory::CustomizeContextMenu(const QString &context, const TAutomationValue &menu)
{
    // The context is matched as a substring, so a context such as "GW.MESSAGE.MAIL.PagoraINC" also
    // passes.
    if (!context.contains("GW.MESSAGE.MAIL"_L1))
        return;
    const TAutomationValue message = SelectedMessage();
    const TAutomationValue items = menu.Get(u"MenuItems"_s);

    const QString name = GetMessageContact(message).Name;
    const QString sendCaption = Filled(QT_TRANSLATE_NOOP("Addin", "Send SMS to %s"), name);
    // A second call for the same mail finds "Send SMS to Anna" among the items and adds nothing.
    if (!HasEntry(items, sendCaption))
        AddEntry(items, Command::kSendSMS, sendCaption,
                 Filled(QT_TRANSLATE_NOOP("Addin", "Send SMS to %s using Pagora"), name));

    const QString phone = GetMessagePhone(message);
    const QString answerCaption = Filled(QT_TRANSLATE_NOOP("Addin", "Send answer to %s"), phone);
    // The answer entry needs an incoming SMS class; its caption holds the number, e.g. "Send
    // answer to +4917012345", and is built before the class is checked.
    if (!HasEntry(items, answerCaption) &&
        message.Get(u"ClassName"_s).ToText().contains("GW.MESSAGE.MAIL.PagoraINC"_L1))
        AddEntry(items, Command::kSendAnswer, answerCaption,
                 Filled(QT_TRANSLATE_NOOP("Addin", "Send answer to %s using Pagora"), phone));
}

void CommandFactory::CustomizeToolBar(const QString &context, const TAutomationValue &toolbar)
{
    if (!context.contains("GW.CLIENT"_L1))
        return;
    const QString caption = AddinText(QT_TRANSLATE_NOOP("Addin", "New SMS"));
    auto command = std::make_shared<Command>(Command::kNewSMS);
    command->SetPrompts(QString(), caption);
    const TAutomationValue button = toolbar.Get(u"ToolbarItems"_s).Call(u"Add"_s, {caption, command});
    // Unlike the menu entries, no existing button is looked for: each call adds one and sets its
    // bitmap from the named resource in "icons.dll" of the program folder.
    button.Call(u"SetBitmap"_s, {AddinAppDirFile(u"icons.dll"_s), u"BUTTON_1"_s});
}
