// "pagora-cli addin": registers the add-in library it is given in the
// machine's part of the registry and removes it again; a library that cannot
// be loaded or a registry that cannot be written is an error, not a success.

#include "app/AddinCommand.h"

#include "registry/Registry.h"
#include "support/TempSettingsStore.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Registry key under the local machine for the add-in's mail data type; register must create its
// Objects subkey and unregister must remove the whole key.
const QString kMailDataType = u"SOFTWARE\\Novell\\GroupWise\\5.0\\C3PO\\DataTypes\\GW.MESSAGE.MAIL\\Pagora.Server"_s;

struct TCliRun
{
    int code;
    QString out;
    QString err;
};

// Runs the command with both streams captured in strings, so the tests can compare the exit code
// and the text of each stream.
TCliRun RunAddin(const QStringList &arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunAddinCommand(arguments, outStream, errStream);
    return {code, out, err};
}

TEST(AddinCommand, RegistersAndUnregistersTheLibrary)
{
    TempSettingsStore store;
    // Path of the built add-in library, supplied to the test as a macro.
    const QString library = QStringLiteral(PAGORA_ADDIN_PATH);

    const TCliRun registered = RunAddin({u"register"_s, library});
    EXPECT_EQ(registered.code, 0) << registered.err.toStdString();
    EXPECT_EQ(registered.out, u"Registered the add-in %1.\n"_s.arg(library));
    EXPECT_TRUE(RegistryKeyExists(RegistryRoot::LocalMachine, kMailDataType + "\\Objects"_L1));

    const TCliRun unregistered = RunAddin({u"unregister"_s, library});
    EXPECT_EQ(unregistered.code, 0) << unregistered.err.toStdString();
    EXPECT_FALSE(RegistryKeyExists(RegistryRoot::LocalMachine, kMailDataType));
}

TEST(AddinCommand, FailuresAreReportedWithTheirReason)
{
    TempSettingsStore store;
    // A text file inside the temporary settings root: it exists but cannot be loaded as a library,
    // and later it blocks the settings folder.
    const QString notALibrary = store.Root() + "/notes.txt"_L1;
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();

    // Usage errors return 2 and a load failure returns 1; in each case the reason goes to the
    // error stream and nothing to the output.
    const struct
    {
        const char *name;
        QStringList arguments;
        int code;
        QString errStart;
    } kCases[] = {
        {"no action", {}, 2, u"Usage: pagora-cli addin"_s},
        {"unknown action", {u"install"_s}, 2, u"Usage: pagora-cli addin"_s},
        {"too many arguments", {u"register"_s, u"a"_s, u"b"_s}, 2, u"Usage: pagora-cli addin"_s},
        {"not a library",
         {u"register"_s, notALibrary},
         1,
         u"The automation server \"%1\" could not be loaded: "_s.arg(notALibrary)},
    };
    for (const auto &test : kCases) {
        // Labels any failure with the case name.
        SCOPED_TRACE(test.name);
        const TCliRun run = RunAddin(test.arguments);
        EXPECT_EQ(run.code, test.code);
        EXPECT_TRUE(run.err.startsWith(test.errStart)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }

    // The machine's settings cannot be written: a file stands where their
    // folder should be.
    qputenv("PAGORA_REGISTRY_DIR", notALibrary.toLocal8Bit());
    // The library itself loads, so the failure can only come from writing the registry; the exit
    // code is 1 and the message carries the code shown.
    const TCliRun refused = RunAddin({u"register"_s, QStringLiteral(PAGORA_ADDIN_PATH)});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(u"could not be registered (0x80040201)"_s)) << refused.err.toStdString();
}

} // namespace
