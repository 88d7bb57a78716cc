#include "app/SingleInstance.h"

#include "support/TempSettingsStore.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs a blocking hand-off beside the event loop that must answer it.
bool HandOffWhileServing(const QByteArray &name, const QStringList &arguments)
{
    auto result = std::async(std::launch::async, [&] { return TSingleInstance::HandOff(name, arguments, 5000); });
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    return result.get();
}

// Writes raw bytes to the rendezvous, as a confused or hostile peer would.
void SendRaw(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&address),
                        socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
              0);
    EXPECT_EQ(::send(fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL), bytes.size());
    ::close(fd);
}

} // namespace

TEST(SingleInstance, HandsTheCommandLineToTheRunningProgramOnly)
{
    TempSettingsStore store;
    const QByteArray name = TSingleInstance::DefaultName();
    // Nobody listens yet: the caller runs on its own.
    EXPECT_FALSE(TSingleInstance::HandOff(name, {u"-ph"_s, u"1"_s}, 1000));

    TSingleInstance server;
    QSignalSpy received(&server, &TSingleInstance::ArgumentsReceived);
    ASSERT_TRUE(server.Listen(name));
    // A second program of the same store cannot take the name.
    TSingleInstance other;
    EXPECT_FALSE(other.Listen(name));

    // Broken or oversized messages are dropped and the server goes on.
    SendRaw(name, "\xff\xff\xff\xff junk");
    SendRaw(name, QByteArray("\0\0\0\x05[1,2]", 9));
    SendRaw(name, QByteArray("\0\0\0\x09{\"a\":\"b\"}", 13));
    const QStringList arguments{u"-ph"_s, u"0171 1; +49 \"2\""_s, u"-t"_s, u"été\nzwei"_s, QString()};
    EXPECT_TRUE(HandOffWhileServing(name, arguments));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toStringList(), arguments);

    // Another settings store is another program.
    TempSettingsStore elsewhere;
    EXPECT_NE(TSingleInstance::DefaultName(), name);
}

TEST(SingleInstance, ASecondPagoraHandsOverAndEnds)
{
    TempSettingsStore store;
    TSingleInstance server;
    QSignalSpy received(&server, &TSingleInstance::ArgumentsReceived);
    ASSERT_TRUE(server.Listen(TSingleInstance::DefaultName()));

    QProcess second;
    second.start(QStringLiteral(PAGORA_GUI_PATH), {u"-ph"_s, u"0171_1"_s, u"-t"_s, u"Hi"_s});
    ASSERT_TRUE(second.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toStringList(), (QStringList{u"-ph"_s, u"0171_1"_s, u"-t"_s, u"Hi"_s}));
}
