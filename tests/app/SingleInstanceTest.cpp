#include "app/SingleInstance.h"

#include "support/TempSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <iostream>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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
    std::memcpy(address.sun_path, name.constData(), name.size());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(::send(fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL), bytes.size());
    ::close(fd);
}

sockaddr_un Address(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
    return address;
}

// Another user, as far as a root test run can make one.
constexpr uid_t kOtherUser = 65534;

// Runs `work` in a child process as kOtherUser; its exit code, -1 when it
// could not become that user. Only plain system calls belong in `work`.
template <typename Work> int AsOtherUser(Work work, std::function<void()> whileRunning = {})
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (whileRunning)
        whileRunning();
    if (!QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

// Points XDG_RUNTIME_DIR and the temporary folder somewhere of the test's own.
class ScopedRuntimeEnvironment
{
public:
    ScopedRuntimeEnvironment() : fRuntime(qgetenv("XDG_RUNTIME_DIR")), fTemp(qgetenv("TMPDIR")) {}
    ~ScopedRuntimeEnvironment()
    {
        Restore("XDG_RUNTIME_DIR", fRuntime);
        Restore("TMPDIR", fTemp);
    }

private:
    static void Restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray fRuntime, fTemp;
};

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

// The rendezvous lies where only the user may make or reach it: their own
// runtime folder when it is private, else a folder of their own made 0700.
TEST(SingleInstance, TheRendezvousLiesInAFolderOfTheUsersOwn)
{
    const ScopedRuntimeEnvironment environment;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString temp = root.filePath(u"tmp"_s);
    ASSERT_TRUE(QDir().mkpath(temp));
    qputenv("TMPDIR", QFile::encodeName(temp));
    const QString fallback = temp + u"/pagora-"_s + QString::number(::getuid());

    const QString runtime = root.filePath(u"run"_s);
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::link(runtime, root.filePath(u"link"_s)));
    const struct
    {
        const char *name;
        QString path;
        mode_t mode;
        uid_t owner;
        bool used;
    } cases[] = {
        {"private", runtime, 0700, ::getuid(), true},
        {"others may enter", runtime, 0755, ::getuid(), false},
        {"others may write", runtime, 0733, ::getuid(), false},
        {"another user's", runtime, 0700, kOtherUser, false},
        {"a link to a private folder", root.filePath(u"link"_s), 0700, ::getuid(), false},
        {"relative", u"run"_s, 0700, ::getuid(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.owner != ::getuid() && ::getuid() != 0) {
            std::cout << "[ SKIPPED  ] " << c.name << ": only root can give a folder away" << std::endl;
            continue;
        }
        ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), c.mode), 0);
        ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), c.owner, gid_t(-1)), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.path));
        EXPECT_EQ(TSingleInstance::PrivateRuntimeDir(), c.used ? runtime : fallback);
        ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), ::getuid(), gid_t(-1)), 0);
    }
    struct stat made
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    EXPECT_TRUE(TSingleInstance::DefaultName().startsWith(QByteArray(QFile::encodeName(fallback) + "/pagora-")));

    // A fallback somebody else made or opened up is no rendezvous at all.
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), 0777), 0);
    EXPECT_EQ(TSingleInstance::PrivateRuntimeDir(), QString());
    EXPECT_EQ(TSingleInstance::DefaultName(), QByteArray());
    EXPECT_FALSE(TSingleInstance().Listen(TSingleInstance::DefaultName()));
    if (::getuid() == 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(fallback).constData(), kOtherUser, gid_t(-1)), 0);
        EXPECT_EQ(TSingleInstance::PrivateRuntimeDir(), QString());
    }
}

// A program killed with its socket file left behind does not keep the next
// one from answering.
TEST(SingleInstance, AFileLeftByAKilledProgramIsTakenOver)
{
    TempSettingsStore store;
    const QByteArray name = TSingleInstance::DefaultName();
    ASSERT_FALSE(name.isEmpty());
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = Address(name);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd); // as the kernel does for a killed program: the file stays
    }
    ASSERT_TRUE(QFile::exists(QFile::decodeName(name)));
    TSingleInstance server;
    QSignalSpy received(&server, &TSingleInstance::ArgumentsReceived);
    ASSERT_TRUE(server.Listen(name));
    EXPECT_TRUE(HandOffWhileServing(name, {u"-t"_s, u"Hi"_s}));
    EXPECT_EQ(received.size(), 1);
}

// Another user can neither take the rendezvous first nor talk to it, and
// where a socket is reachable by others (a folder the user chose badly) both
// ends refuse a peer of another user. Needs root to be another user.
TEST(SingleInstance, AnotherUserCanNeitherTakeNorAnswerTheRendezvous)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    TempSettingsStore store;
    const QByteArray name = TSingleInstance::DefaultName();
    ASSERT_FALSE(name.isEmpty());

    // First: the other user binds the name before the program starts.
    const int squatted = AsOtherUser([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = Address(name);
        return ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? 1 : 0;
    });
    EXPECT_EQ(squatted, 0);
    {
        TSingleInstance server;
        EXPECT_TRUE(server.Listen(name));
        // Nor can they reach it.
        const int reached = AsOtherUser([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = Address(name);
            return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? 1 : 0;
        });
        EXPECT_EQ(reached, 0);
    }

    // A socket in a folder everybody may use.
    QTemporaryDir open;
    ASSERT_TRUE(open.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 01777), 0);
    const QByteArray exposed = QFile::encodeName(open.filePath(u"exposed"_s));

    // The program's end drops a hand-off of another user unanswered.
    {
        TSingleInstance server;
        QSignalSpy received(&server, &TSingleInstance::ArgumentsReceived);
        ASSERT_TRUE(server.Listen(exposed));
        ASSERT_EQ(::chmod(exposed.constData(), 0777), 0);
        const QByteArray message = QByteArray("\0\0\0\x06[\"-t\"]", 10);
        const int answered = AsOtherUser([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = Address(exposed);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                return 2;
            ::send(fd, message.constData(), std::size_t(message.size()), MSG_NOSIGNAL);
            char answer = 0;
            return ::recv(fd, &answer, 1, 0) == 1 && answer == 'K' ? 1 : 0;
        });
        EXPECT_EQ(answered, 0);
        EXPECT_TRUE(received.isEmpty());
    }

    // The caller's end does not hand its command line to another user's
    // program listening there.
    ::unlink(exposed.constData());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::future<bool> handedOff;
    const int squatter = AsOtherUser(
        [&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = Address(exposed);
            if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
                return 2;
            if (::write(ready[1], "r", 1) != 1)
                return 3;
            const int peer = ::accept(fd, nullptr, nullptr);
            char buffer[256];
            ::recv(peer, buffer, sizeof buffer, 0);
            ::send(peer, "K", 1, MSG_NOSIGNAL);
            return 0;
        },
        [&] {
            ::close(ready[1]); // the child's copy stays: no byte means it failed
            char byte = 0;
            if (::read(ready[0], &byte, 1) == 1)
                handedOff = std::async(std::launch::async, [&] { return TSingleInstance::HandOff(exposed, {}, 3000); });
        });
    ::close(ready[0]);
    EXPECT_EQ(squatter, 0);
    ASSERT_TRUE(handedOff.valid());
    EXPECT_FALSE(handedOff.get());
}
