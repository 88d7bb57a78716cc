#include "app/SingleInstance.h"

#include "registry/Registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A command line is a few hundred bytes; anything near this is not one.
constexpr quint32 kMaxMessage = 1 << 20;
constexpr char kAccepted = 'K';

// The address of a socket file; 0 when the path does not fit (a cut path
// would name another file).
socklen_t SocketAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return 0;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
}

// A real folder (no link) of this user that nobody else may enter or write.
bool IsPrivateFolder(const QByteArray &path)
{
    struct stat info
    {
    };
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

int NewSocket(int flags)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

bool WriteAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

bool SameUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// One hand-off being read: a 4-byte big-endian length, then the arguments as
// a JSON array of strings. Gives up after a few seconds of silence.
class TIncoming : public QObject
{
public:
    TIncoming(int fd, TSingleInstance *owner) : QObject(owner), fFd(fd), fNotifier(fd, QSocketNotifier::Read, this)
    {
        connect(&fNotifier, &QSocketNotifier::activated, this, &TIncoming::Read);
        QTimer::singleShot(5000, this, &TIncoming::Finish);
    }
    ~TIncoming() override { ::close(fFd); }

    std::function<void(const QStringList &)> Deliver;

private:
    void Read()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::recv(fFd, chunk, sizeof chunk, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (got <= 0)
                return Finish(); // closed before the message was whole
            fBuffer.append(chunk, got);
            if (fBuffer.size() > qsizetype(kMaxMessage) + 4)
                return Finish();
        }
        if (fBuffer.size() < 4)
            return;
        const auto *head = reinterpret_cast<const uchar *>(fBuffer.constData());
        const quint32 length = quint32(head[0]) << 24 | quint32(head[1]) << 16 | quint32(head[2]) << 8 | head[3];
        if (length > kMaxMessage)
            return Finish();
        if (fBuffer.size() < qsizetype(length) + 4)
            return;
        QStringList arguments;
        const QJsonDocument document = QJsonDocument::fromJson(fBuffer.mid(4, length));
        if (!document.isArray())
            return Finish();
        for (const QJsonValue &value : document.array()) {
            if (!value.isString())
                return Finish();
            arguments << value.toString();
        }
        // The caller may end as soon as it hears the answer.
        WriteAll(fFd, &kAccepted, 1);
        fNotifier.setEnabled(false);
        if (Deliver)
            Deliver(arguments);
        Finish();
    }

    void Finish()
    {
        fNotifier.setEnabled(false);
        deleteLater();
    }

    int fFd;
    QSocketNotifier fNotifier;
    QByteArray fBuffer;
};

} // namespace

QString TSingleInstance::PrivateRuntimeDir()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    const QByteArray fallback = QFile::encodeName(QDir::tempPath() + "/pagora-"_L1 + QString::number(::getuid()));
    // Made by us or found: either way it must be ours alone, since another
    // user may have made it first.
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(fallback) ? QFile::decodeName(fallback) : QString();
}

QByteArray TSingleInstance::DefaultName()
{
    const QString dir = PrivateRuntimeDir();
    if (dir.isEmpty())
        return {};
    const QByteArray store =
        QCryptographicHash::hash(RegistryHiveFilePath(RegistryRoot::CurrentUser).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QFile::encodeName(dir) + "/pagora-" + store;
}

bool TSingleInstance::HandOff(const QByteArray &name, const QStringList &arguments, int timeoutMs)
{
    const int fd = NewSocket(0);
    if (fd < 0)
        return false;
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    sockaddr_un address;
    const socklen_t addressLength = SocketAddress(name, address);
    if (addressLength == 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), addressLength) != 0)
        return false; // nobody listens
    // Talk only to a program of the same user, wherever the file lies.
    if (!SameUser(fd))
        return false;

    QJsonArray array;
    for (const QString &argument : arguments)
        array.append(argument);
    const QByteArray body = QJsonDocument(array).toJson(QJsonDocument::Compact);
    const quint32 length = quint32(body.size());
    const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    if (!WriteAll(fd, head, sizeof head) || !WriteAll(fd, body.constData(), std::size_t(body.size())))
        return false;

    char answer = 0;
    ssize_t got;
    do
        got = ::recv(fd, &answer, 1, 0);
    while (got < 0 && errno == EINTR);
    return got == 1 && answer == kAccepted;
}

TSingleInstance::TSingleInstance(QObject *parent) : QObject(parent) {}

TSingleInstance::~TSingleInstance()
{
    if (fListener >= 0) {
        ::unlink(fPath.constData());
        ::close(fListener);
    }
}

bool TSingleInstance::Listen(const QByteArray &name)
{
    if (fListener >= 0)
        return true;
    sockaddr_un address;
    const socklen_t addressLength = SocketAddress(name, address);
    if (addressLength == 0)
        return false;
    // Two programs starting at once must not both find the file stale and
    // each bind its own: the check and the bind happen under a lock.
    const QByteArray lockPath = name + ".lock";
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return false;
    const auto unlocker = qScopeGuard([lock] { ::close(lock); });
    if (::flock(lock, LOCK_EX) != 0)
        return false;

    const int fd = NewSocket(SOCK_NONBLOCK);
    if (fd < 0)
        return false;
    auto bound = [&] {
        return ::bind(fd, reinterpret_cast<const sockaddr *>(&address), addressLength) == 0 && ::listen(fd, 8) == 0;
    };
    bool listening = bound();
    if (!listening && errno == EADDRINUSE) {
        // A file nobody answers on is what a killed program left.
        const int probe = NewSocket(0);
        int refused = -1;
        if (probe >= 0) {
            refused = ::connect(probe, reinterpret_cast<const sockaddr *>(&address), addressLength) == 0 ? 0 : errno;
            ::close(probe);
        }
        if (refused == ECONNREFUSED && ::unlink(name.constData()) == 0)
            listening = bound();
    }
    if (!listening) {
        ::close(fd); // another program answers already
        return false;
    }
    fListener = fd;
    fPath = name;
    fNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(fNotifier, &QSocketNotifier::activated, this, &TSingleInstance::Accept);
    return true;
}

void TSingleInstance::Accept()
{
    for (;;) {
        const int fd = ::accept4(fListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: all taken; anything else: try on the next wake-up
        }
        if (!SameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto *incoming = new TIncoming(fd, this);
        incoming->Deliver = [this](const QStringList &arguments) { Q_EMIT ArgumentsReceived(arguments); };
    }
}
