// The add-in driven as its host drives it: the library is loaded and
// registered, the server is created through its program identifier, Init gets
// a scripted dispatch manager, and the factories and commands are called by
// name. The client is a small script in the program folder that records the
// arguments it was started with.

#include "GroupWareHost.h"

#include "app/CommandLine.h"
#include "automation/AutomationRegistry.h"
#include "automation/InprocServerLibrary.h"
#include "automation/ServerRegistration.h"
#include "base/Exception.h"
#include "registry/FileRegistryHive.h"
#include "registry/Registry.h"
#include "support/ModalWindow.h"
#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace GroupWareHost;

namespace {

// The client's own settings key; SetUp writes AppDir into it.
const QString kSettingsKey = u"SOFTWARE\\Velmar\\Pagora\\Settings"_s;
// Prefix of every data-type key the registration writes. The trailing backslash lets a data type
// be appended directly.
const QString kDataTypes = u"SOFTWARE\\Novell\\GroupWise\\5.0\\C3PO\\DataTypes\\"_s;

const TInprocServerLibrary &Library()
{
    // A function-local static, so the library is loaded once per test process and shared by every
    // test. Registration is repeated in each SetUp.
    static const TInprocServerLibrary library = TInprocServerLibrary::Load(QStringLiteral(PAGORA_ADDIN_PATH));
    return library;
}

// Writes a stand-in client that records its arguments, NUL-terminated, in
// "arguments" beside it.
void WriteRecordingClient(const QString &dir)
{
    // The client is looked up by this name in the program folder. Removing it or clearing its
    // execute bit makes it unstartable.
    const QString path = dir + "/pagora"_L1;
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes to a .part file and renames it only at the end. The "arguments" file
    // therefore appears only once it is complete, which is what Execute waits for.
    script.write("#!/bin/sh\n"
                 "out=\"$(dirname \"$0\")/arguments\"\n"
                 ": > \"$out.part\"\n"
                 "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
                 "mv \"$out.part\" \"$out\"\n");
    script.close();
    // Owner execute permission is what lets the add-in start the script. One test takes it away
    // again.
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Each test gets its own settings store, its own program folder holding the recording client, a
// freshly registered server and a server already initialised with a dispatch manager.
class AddinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fStartDir = QDir::currentPath();
        // Points AppDir at the temporary folder so the add-in finds the recording client and the
        // icon file there. It must be written before the server is created.
        ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, kSettingsKey, u"AppDir"_s, fAppDir.path()));
        WriteRecordingClient(fAppDir.path());
        // Registration has to succeed before CreateObject can resolve the program identifier.
        ASSERT_EQ(Library().RegisterServer(), HResult::Ok);
        fServer = TAutomationRegistry::CreateObject(u"Pagora.Server"_s);
        // The dispatch manager shares fMessage, so tests change the selected message by assigning
        // *fMessage without calling Init again.
        fServer.Call(u"Init"_s, {DispatchManager(fMessage)});
    }

    void TearDown() override
    {
        // The command factory moves into the program folder.
        QDir::setCurrent(fStartDir);
    }

    // Each Get returns a new factory object, as TheServerDescribesItselfAndHandsOutFreshObjects
    // checks.
    TAutomationValue Factory() { return fServer.Get(u"CommandFactory"_s); }

    // Runs the command and returns the arguments the client got.
    std::optional<QStringList> Execute(const TAutomationValue &command)
    {
        // The old recording is removed first, so a file left by an earlier run cannot be mistaken
        // for this one. The wait then polls for up to 10 seconds.
        const QString file = fAppDir.filePath(u"arguments"_s);
        QFile::remove(file);
        command.Call(u"Execute"_s);
        if (!QTest::qWaitFor([&] { return QFile::exists(file); }, 10000))
            return std::nullopt;
        QFile recorded(file);
        if (!recorded.open(QIODevice::ReadOnly))
            return std::nullopt;
        // Each argument ends in a NUL. Recording "a\0b\0" splits into ["a", "b", ""], and dropping
        // the last element gives ["a", "b"]. An empty recording splits into [""] and ends up as
        // [], which is what a run without arguments yields.
        QStringList arguments = QString::fromUtf8(recorded.readAll()).split(QChar(0));
        arguments.removeLast(); // after the last terminator
        return arguments;
    }

    // Its MachineHiveFile is the file the registration test parses directly.
    TempSettingsStore fStore;
    QTemporaryDir fAppDir;
    QString fStartDir;
    // Shared with the dispatch manager built in SetUp. Replacing its contents changes what the
    // add-in reads at its next call.
    std::shared_ptr<Message> fMessage = std::make_shared<Message>();
    // Released in TheLibraryMayBeUnloadedOnceTheHostHoldsNothingOfIt to drop the last reference
    // the test holds.
    TAutomationValue fServer;
};

} // namespace

TEST_F(AddinTest, RegistrationWritesTheDataTypesAndTheServerAndRemovesThemAgain)
{
    // Each data type the registration covers, paired with the object name it must list under its
    // Objects key.
    const struct
    {
        const char *dataType;
        const char *object;
    } kDataTypeTable[] = {
        {"GW.MESSAGE.MAIL", "CommandFactory"},        {"GW.CLIENT", "CommandFactory"},
        {"GW.MESSAGE.APPOINTMENT", "CommandFactory"}, {"GW.MESSAGE.MAIL.Pagora", "IconFactory"},
        {"GW.MESSAGE.MAIL.PagoraERR", "IconFactory"}, {"GW.MESSAGE.MAIL.PagoraOK", "IconFactory"},
        {"GW.MESSAGE.MAIL.PagoraINC", "IconFactory"},
    };
    // The file is parsed directly rather than read through ReadRegistryString, because a key's
    // full list of values is needed to prove each key holds nothing else.
    auto machineKeys = [this] {
        QFile file(fStore.MachineHiveFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return FileRegistryHive::Parse(file.readAll(), u"HKEY_LOCAL_MACHINE"_s).keys;
    };
    // Case-insensitive, matching how registry key paths are compared.
    auto find = [](const QList<FileRegistryHive::Key> &keys, const QString &path) -> const FileRegistryHive::Key * {
        for (const FileRegistryHive::Key &key : keys)
            if (key.path.compare(path, Qt::CaseInsensitive) == 0)
                return &key;
        return nullptr;
    };

    const QList<FileRegistryHive::Key> keys = machineKeys();
    for (const auto &row : kDataTypeTable) {
        SCOPED_TRACE(row.dataType);
        // For example, "GW.CLIENT" gives the data-type prefix + "GW.CLIENT\Pagora.Server". Its
        // Objects and Events subkeys are checked below.
        const QString key = kDataTypes + QLatin1StringView(row.dataType) + "\\Pagora.Server"_L1;
        const FileRegistryHive::Key *objects = find(keys, key + "\\Objects"_L1);
        ASSERT_TRUE(objects);
        // Exactly one value: the object name, with empty text.
        ASSERT_EQ(objects->values.size(), 1);
        EXPECT_EQ(objects->values[0].name, QLatin1StringView(row.object));
        EXPECT_EQ(objects->values[0].text, QString());
        const FileRegistryHive::Key *events = find(keys, key + "\\Events"_L1);
        ASSERT_TRUE(events);
        // The Events key must exist but carry no values.
        EXPECT_TRUE(events->values.isEmpty());
    }
    const std::optional<TRegisteredServer> server = TServerRegistration::Find(u"Pagora.Server"_s);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->classId, QUuid(u"{A1F091CD-4A22-40A4-A3BD-80A56B5C34B6}"));
    // The registered library path is absolute even when the build path is not.
    EXPECT_EQ(server->libraryPath, QFileInfo(QStringLiteral(PAGORA_ADDIN_PATH)).absoluteFilePath());
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine,
                                 u"SOFTWARE\\Classes\\CLSID\\{A1F091CD-4A22-40A4-A3BD-80A56B5C34B6}\\InprocServer32"_s,
                                 u"ThreadingModel"_s, QString()),
              u"Apartment"_s);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine,
                                 u"SOFTWARE\\Classes\\TypeLib\\{FFBC8FF1-76BD-46DF-905C-5BDF58756D54}\\1.0"_s,
                                 QString(), QString()),
              u"Pagora Type Library"_s);
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine,
                                 u"SOFTWARE\\Classes\\Interface\\{3D8DC54D-0A92-42AC-8988-F7D9B670C261}"_s, QString(),
                                 QString()),
              u"IGWCommand"_s);

    // Everything checked above must be gone after this call.
    ASSERT_EQ(Library().UnregisterServer(), HResult::Ok);
    for (const auto &row : kDataTypeTable)
        EXPECT_FALSE(RegistryKeyExists(RegistryRoot::LocalMachine,
                                       kDataTypes + QLatin1StringView(row.dataType) + "\\Pagora.Server"_L1))
            << row.dataType;
    // Unregistration leaves no SOFTWARE\Classes key at all in the machine hive, not merely no
    // server entries under it.
    EXPECT_FALSE(RegistryKeyExists(RegistryRoot::LocalMachine, u"SOFTWARE\\Classes"_s));
    // The program identifier no longer resolves, so creation throws.
    EXPECT_THROW(TAutomationRegistry::CreateObject(u"Pagora.Server"_s), Exception);
    // The client's own settings are not touched.
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, kSettingsKey, u"AppDir"_s, QString()), fAppDir.path());
}

TEST_F(AddinTest, TheServerDescribesItselfAndHandsOutFreshObjects)
{
    // A lower-case identifier resolves too, and this new server answers the same as the one made
    // in SetUp.
    const TAutomationValue fresh = TAutomationRegistry::CreateObject(u"pagora.server"_s);
    EXPECT_EQ(fresh.Get(u"Description"_s).ToText(), u"Pagora from Velmar"_s);
    EXPECT_EQ(fServer.Get(u"Description"_s).ToText(), u"Pagora from Velmar"_s);

    const TAutomationValue factory = Factory();
    // Two Gets never return the same object.
    EXPECT_NE(factory, Factory());
    EXPECT_EQ(factory.Call(u"Init"_s, {1033}).ToInteger(), 20);
    // For GW.CLIENT the factory wants no command, builds none and adds nothing to a context menu.
    EXPECT_FALSE(factory.Call(u"WantCommand"_s, {u"GW.CLIENT"_s, u"1"_s}).ToBoolean());
    EXPECT_TRUE(factory.Call(u"BuildCommand"_s, {u"GW.CLIENT"_s, u"1"_s, {}, {}}).IsEmpty());
    EXPECT_FALSE(factory.Call(u"CustomizeMenu"_s, {u"GW.CLIENT"_s, {}}).ToBoolean());
    EXPECT_TRUE(fServer.Get(u"EventMonitor"_s).Call(u"Notify"_s, {u"anything"_s, u"at all"_s}).IsEmpty());

    Toolbar toolbar;
    factory.Call(u"CustomizeToolBar"_s, {u"GW.CLIENT"_s, toolbar.Object()});
    // The GW.CLIENT toolbar receives exactly one button.
    ASSERT_EQ(toolbar.Buttons.size(), 1);
    // Commands still held by the host do not keep it from shutting down.
    EXPECT_TRUE(fServer.Call(u"CanShutdown"_s).ToBoolean());
    // The library must stay loaded while the test still holds the factory and the button's
    // command.
    EXPECT_EQ(Library().CanUnloadNow(), HResult::False);

    // After DeInit the factory lives on, but the message it would read is no longer reachable.
    fServer.Call(u"DeInit"_s);
    // Without the dispatch manager the host's objects cannot be read: an
    // error for the host, not a crash.
    Menu menu;
    EXPECT_THROW(factory.Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.MAIL"_s, menu.Object()}), Exception);
}

TEST_F(AddinTest, ContextMenusOfferTheSenderAndTheNumberOfAnIncomingSMS)
{
    const struct
    {
        const char *name;
        Message message;
        QStringList captions;   // added to the menu, in order
        QList<QStringList> run; // the client's arguments when each entry runs
    } kCases[] = {
        {"a received mail",
         {{u"Anna Berg"_s, u"anna@example.com"_s}, {}, 1, u"Offer"_s},
         {u"Send SMS to Anna Berg"_s},
         {{u"-re"_s, u"anna@example.com"_s, u"-rn"_s, u"Anna Berg"_s, u"-s"_s, u"Offer"_s}}},
        {"a sender without a display name",
         {{QString(), u"anna@example.com"_s}, {}, 1, u"Offer"_s},
         {u"Send SMS to anna@example.com"_s},
         {{u"-re"_s, u"anna@example.com"_s, u"-rn"_s, u"anna@example.com"_s, u"-s"_s, u"Offer"_s}}},
        {"a sent mail answers its first recipient",
         {{u"Me"_s, u"me@example.com"_s},
          {{u"Carl Dahl"_s, u"carl@example.com"_s}, {u"X"_s, u"x@example.com"_s}},
          2,
          u"Re: Offer"_s},
         {u"Send SMS to Carl Dahl"_s},
         {{u"-re"_s, u"carl@example.com"_s, u"-rn"_s, u"Carl Dahl"_s, u"-s"_s, u"Re: Offer"_s}}},
        {"an incoming SMS",
         {{u"Gateway"_s, u"sms@gateway.example"_s},
          {},
          1,
          u"SMS from +4917012345 at 10:15"_s,
          u"GW.MESSAGE.MAIL.PagoraINC"_s},
         {u"Send SMS to Gateway"_s, u"Send answer to +4917012345"_s},
         {{u"-re"_s, u"sms@gateway.example"_s, u"-rn"_s, u"Gateway"_s, u"-s"_s, u"SMS from +4917012345 at 10:15"_s},
          {u"-ph"_s, u"+4917012345"_s}}},
        {"an incoming SMS without a number",
         {{u"Gateway"_s, u"sms@gateway.example"_s}, {}, 1, u"SMS received"_s, u"GW.MESSAGE.MAIL.PagoraINC"_s},
         {u"Send SMS to Gateway"_s, u"Send answer to "_s},
         {{u"-re"_s, u"sms@gateway.example"_s, u"-rn"_s, u"Gateway"_s, u"-s"_s, u"SMS received"_s},
          {u"-ph"_s, QString()}}},
    };
    // The cases run on one server and share fMessage, so each case overwrites the selection
    // completely.
    for (const auto &test : kCases) {
        SCOPED_TRACE(test.name);
        *fMessage = test.message;
        // Two host entries come first, so the add-in's entries start at index 2.
        Menu menu({u"Open"_s, u"Reply"_s});
        const TAutomationValue factory = Factory();
        factory.Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.MAIL"_s, menu.Object()});
        // The host builds the same menu again: nothing is added twice.
        factory.Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.MAIL"_s, menu.Object()});

        // Exactly the expected entries, once each, even though the menu was customised twice.
        ASSERT_EQ(menu.Entries.size(), 2 + test.captions.size());
        for (qsizetype i = 0; i < test.captions.size(); ++i) {
            const MenuEntry &entry = menu.Entries[2 + i];
            EXPECT_EQ(entry.Caption, test.captions[i]);
            // Both prompt texts are the caption followed by " using Pagora".
            EXPECT_EQ(entry.Command.Get(u"LongPrompt"_s).ToText(), test.captions[i] + " using Pagora"_L1);
            EXPECT_EQ(entry.Command.Get(u"ToolTip"_s).ToText(), test.captions[i] + " using Pagora"_L1);
            EXPECT_EQ(entry.Command.Call(u"Validate"_s).ToInteger(), 1);
            // Runs the entry's command and compares the client's arguments with the case, for
            // example -ph with the number for the answer entry.
            EXPECT_EQ(Execute(entry.Command), test.run[i]);
        }
    }

    // Other contexts get nothing.
    Menu appointment;
    // An appointment context gets no entries, even for a mail-like message.
    Factory().Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.APPOINTMENT"_s, appointment.Object()});
    EXPECT_TRUE(appointment.Entries.isEmpty());
}

TEST_F(AddinTest, TheClientGetsEachValueAsOneArgumentWhateverItHolds)
{
    // Quotes and option names inside the values stay inside them.
    *fMessage = {{u"O\"Brien -t \"spam"_s, u"ob@example.com"_s}, {}, 1, u"Re: \"offer\" -ph +49111 \"x"_s};
    Menu menu;
    Factory().Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.MAIL"_s, menu.Object()});
    ASSERT_EQ(menu.Entries.size(), 1);
    const std::optional<QStringList> arguments = Execute(menu.Entries[0].Command);
    ASSERT_TRUE(arguments);

    // Parsing with the program's own command-line parser proves the round trip: each value lands
    // in its own field unchanged.
    const TCommandLine line = TCommandLine::Parse(*arguments);
    EXPECT_EQ(line.ReplyEmail, u"ob@example.com"_s);
    EXPECT_EQ(line.ReplyName, u"O\"Brien -t \"spam"_s);
    EXPECT_EQ(line.Subject, u"Re: \"offer\" -ph +49111 \"x"_s);
    // Neither Phone nor Text is set, because the options embedded in the subject were not read as
    // options.
    EXPECT_EQ(line.Phone, QString());
    EXPECT_EQ(line.Text, QString());
}

TEST_F(AddinTest, TheMainToolbarGetsNewSMS)
{
    Toolbar mail;
    // CustomizeToolBar returns false in both contexts. Only GW.CLIENT receives a button.
    EXPECT_FALSE(Factory().Call(u"CustomizeToolBar"_s, {u"GW.MESSAGE.MAIL"_s, mail.Object()}).ToBoolean());
    EXPECT_TRUE(mail.Buttons.isEmpty());

    Toolbar main;
    EXPECT_FALSE(Factory().Call(u"CustomizeToolBar"_s, {u"GW.CLIENT"_s, main.Object()}).ToBoolean());
    ASSERT_EQ(main.Buttons.size(), 1);
    const ToolbarButton &button = main.Buttons[0];
    EXPECT_EQ(button.Caption, u"New SMS"_s);
    EXPECT_EQ(button.Command.Get(u"ToolTip"_s).ToText(), u"New SMS"_s);
    // The bitmap comes from icons.dll in the program folder that AppDir names.
    EXPECT_EQ(button.BitmapFile, fAppDir.filePath(u"icons.dll"_s));
    EXPECT_EQ(button.BitmapResource, u"BUTTON_1"_s);
    // The New SMS button starts the client without arguments, so the recording is empty and reads
    // back as an empty list.
    EXPECT_EQ(Execute(button.Command), QStringList());
}

TEST_F(AddinTest, TheGatewaysMessageClassesHaveTheirIcons)
{
    const struct
    {
        const char *objClass;
        // For -1 the call must leave both icon indices unset, which compares equal to an empty
        // TAutomationValue.
        int index; // -1: not set
    } kCases[] = {
        {"GW.MESSAGE.MAIL.Pagora", 0},    {"GW.MESSAGE.MAIL.PagoraERR", 1}, {"gw.message.mail.pagoraok", 2},
        {"GW.MESSAGE.MAIL.PagoraINC", 3}, {"GW.MESSAGE.MAIL", -1},          {"GW.MESSAGE.MAIL.PagoraX", -1},
    };
    const TAutomationValue icons = fServer.Get(u"IconFactory"_s);
    for (const auto &test : kCases) {
        SCOPED_TRACE(test.objClass);
        const TAutomationValue result = icons.Call(u"GetIcons"_s, {QString::fromLatin1(test.objClass)});
        // Every class, even one without an index, gets the icon file from the program folder.
        EXPECT_EQ(result.Get(u"pIconFile"_s).ToText(), fAppDir.filePath(u"icons.dll"_s));
        const TAutomationValue expected = test.index < 0 ? TAutomationValue() : TAutomationValue(test.index);
        EXPECT_EQ(result.Get(u"plUnOpenIcon"_s), expected);
        EXPECT_EQ(result.Get(u"plOpenIcon"_s), expected);
    }
}

TEST_F(AddinTest, TheProgramFolderFallsBackAsTheRegistryAllows)
{
    const TAutomationValue icons = fServer.Get(u"IconFactory"_s);
    auto iconFile = [&] {
        return icons.Call(u"GetIcons"_s, {u"GW.MESSAGE.MAIL.Pagora"_s}).Get(u"pIconFile"_s).ToText();
    };

    // The key without the value: an empty folder.
    ASSERT_TRUE(DeleteRegistryKeys(RegistryRoot::LocalMachine, {kSettingsKey}));
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::LocalMachine, kSettingsKey, u"Other"_s, u"x"_s));
    // A missing AppDir value gives an empty folder, so the icon file is just "/icons.dll".
    EXPECT_EQ(iconFile(), u"/icons.dll"_s);

    // No key at all: the current folder.
    ASSERT_TRUE(DeleteRegistryKeys(RegistryRoot::LocalMachine, {kSettingsKey}));
    // With the key gone, the current folder is used. TearDown restores the folder the test started
    // in.
    EXPECT_EQ(iconFile(), QDir::currentPath() + "/icons.dll"_L1);
}

TEST_F(AddinTest, AClientThatCannotBeStartedIsReportedInTheHostsLanguage)
{
    *fMessage = {{u"Anna Berg"_s, u"anna@example.com"_s}, {}, 1, u"Offer"_s};
    // Returns the message box's title and text joined by "|", or an empty string if no box
    // appeared.
    auto runAndReadBox = [&](const TAutomationValue &command) {
        QString shown;
        // The handler is armed before Execute, because the box is shown during that call.
        // Accepting the box lets Execute return.
        WhenModalShows<QMessageBox>([&](QMessageBox *box) {
            shown = box->windowTitle() + u'|' + box->text();
            box->accept();
        });
        command.Call(u"Execute"_s);
        return shown;
    };

    Menu menu;
    Factory().Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.MAIL"_s, menu.Object()});
    ASSERT_EQ(menu.Entries.size(), 1);

    // Present but not a program that can run.
    ASSERT_TRUE(QFile::setPermissions(fAppDir.filePath(u"pagora"_s), QFile::ReadOwner | QFile::WriteOwner));
    // The file exists but cannot be executed, which gives the launch error.
    EXPECT_EQ(runAndReadBox(menu.Entries[0].Command), u"Pagora|Can not launch Pagora."_s);
    ASSERT_TRUE(QFile::remove(fAppDir.filePath(u"pagora"_s)));
    // With the file removed, the not-found error is shown instead.
    EXPECT_EQ(runAndReadBox(menu.Entries[0].Command), u"Pagora|Can not find Pagora."_s);

    // The groupware client speaks German.
    ASSERT_TRUE(WriteRegistryString(RegistryRoot::CurrentUser, u"Software\\Novell\\GroupWise\\Interface Language"_s,
                                    QString(), u"DE"_s));
    Menu german;
    // A new menu is built after the language change, so its caption comes out in German.
    Factory().Call(u"CustomizeContextMenu"_s, {u"GW.MESSAGE.MAIL"_s, german.Object()});
    ASSERT_EQ(german.Entries.size(), 1);
    EXPECT_EQ(german.Entries[0].Caption, u"SMS senden an Anna Berg"_s);
    // The client is still removed, so the German not-found message appears.
    EXPECT_EQ(runAndReadBox(german.Entries[0].Command), u"Pagora|Pagora wurde nicht gefunden."_s);
}

TEST_F(AddinTest, TheLibraryMayBeUnloadedOnceTheHostHoldsNothingOfIt)
{
    {
        // Both objects are released at the end of this block, leaving only fServer.
        const TAutomationValue factory = Factory();
        const TAutomationValue icons = fServer.Get(u"IconFactory"_s);
        EXPECT_EQ(Library().CanUnloadNow(), HResult::False);
    }
    // Dropping the server releases the last object the test holds, so unloading is allowed.
    fServer = TAutomationValue();
    EXPECT_EQ(Library().CanUnloadNow(), HResult::Ok);
}
