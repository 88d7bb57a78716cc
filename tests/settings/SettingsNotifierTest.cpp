/*
 * Tests that TSettingsNotifier::Instance() emits Changed after settings writes made in this
 * process, even from a worker thread with the signal arriving on the application thread, and after
 * writes by the command-line tool in another process. The waits use QTest::qWaitFor, which runs
 * the event loop until a condition holds or kPatienceMs passes. RunCli starts the built tool at
 * PAGORA_CLI_PATH with "config" and the given arguments. The handlers read settings when told, so
 * a value they see shows the write has landed.
 */
#include "settings/SettingsNotifier.h"
#include "settings/ApplicationSettings.h"
#include "support/TempSettingsStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using S = TApplicationSettings;

namespace {

// Upper bound for each wait; qWaitFor returns as soon as its condition holds.
constexpr int kPatienceMs = 10000;

void RunCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PAGORA_CLI_PATH), QStringList{u"config"_s} + arguments);
    // Fails if the tool runs longer than 30 seconds or exits non-zero, showing its error output.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
}

} // namespace

TEST(SettingsNotifier, ChangedFollowsThisProcessesWritesOnTheApplicationThread)
{
    TempSettingsStore store;
    // A worker writes first: the notifier is made on that thread (when this
    // test runs in a process of its own) and must still signal on the
    // application's thread.
    std::thread([] { S::SetSMTPDomain(u"from-worker.example"_s); }).join();

    QObject receiver;
    QStringList seen; // what the program reads when told
    QList<QThread *> threads;
    QObject::connect(&TSettingsNotifier::Instance(), &TSettingsNotifier::Changed, &receiver, [&] {
        seen.append(S::GetSMTPDomain());
        threads.append(QThread::currentThread());
    });
    // The worker's write must reach the handler through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.contains(u"from-worker.example"_s); }, kPatienceMs));

    S::SetSMTPDomain(u"from-main.example"_s);
    // Right after the setter returns the handler has not run for this value, so the signal is
    // delivered later rather than from inside the write.
    EXPECT_TRUE(seen.isEmpty() || seen.last() != u"from-main.example"_s); // not from inside the write
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.contains(u"from-main.example"_s); }, kPatienceMs));
    // Every call came on the application thread, whichever thread wrote.
    for (QThread *thread : threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST(SettingsNotifier, ChangedFollowsWritesOfAnotherProcess)
{
    TempSettingsStore store;
    S::SetSMTPDomain(u"smtp.example"_s); // this process has written: the notifier watches this store

    QObject receiver;
    QString shown;
    // Swapped per case, so the one connected handler reads the setting that case changes.
    std::function<QString()> read = [] { return S::GetSMTPDomain(); };
    QObject::connect(&TSettingsNotifier::Instance(), &TSettingsNotifier::Changed, &receiver, [&] { shown = read(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == u"smtp.example"_s; }, kPatienceMs));

    const struct
    {
        const char *what;
        QStringList arguments;
        std::function<QString()> read;
        QString expected;
    } cases[] = {
        {"another size",
         {u"set"_s, u"SMTPDomain"_s, u"mail.smtp.example"_s},
         [] { return S::GetSMTPDomain(); },
         u"mail.smtp.example"_s},
        {"same size",
         {u"set"_s, u"SMTPDomain"_s, u"mail.smtp.exampla"_s},
         [] { return S::GetSMTPDomain(); },
         u"mail.smtp.exampla"_s},
        {"new machine hive",
         {u"set"_s, u"--machine"_s, u"SMSGateway"_s, u"sms@gateway.example"_s},
         [] { return S::Peek(TSettingKey::SMSGateway); },
         u"sms@gateway.example"_s},
    };
    // The cases change the file's size, keep its size, and make a new machine hive, and the
    // notifier must see each of them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        read = c.read;
        RunCli(c.arguments);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown == c.expected; }, kPatienceMs));
    }
}
