#include "app/SingleInstance.h"

#include "registry/Registry.h"

#include <QCryptographicHash>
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

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A command line is a few hundred bytes; anything near this is not one.
constexpr quint32 kMaxMessage = 1 << 20;
constexpr char kAccepted = 'K';

socklen_t AbstractAddress(const QByteArray &name, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // sun_path[0] stays 0: the abstract namespace.
    const std::size_t length = std::min<std::size_t>(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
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

QByteArray TSingleInstance::DefaultName()
{
    const QByteArray store =
        QCryptographicHash::hash(RegistryHiveFilePath(RegistryRoot::CurrentUser).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return "pagora-" + QByteArray::number(::getuid()) + '-' + store;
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
    const socklen_t addressLength = AbstractAddress(name, address);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), addressLength) != 0)
        return false; // nobody listens
    // The namespace is shared: talk only to a program of the same user.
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
    if (fListener >= 0)
        ::close(fListener);
}

bool TSingleInstance::Listen(const QByteArray &name)
{
    if (fListener >= 0)
        return true;
    const int fd = NewSocket(SOCK_NONBLOCK);
    if (fd < 0)
        return false;
    sockaddr_un address;
    const socklen_t addressLength = AbstractAddress(name, address);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), addressLength) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd); // EADDRINUSE: another program answers already
        return false;
    }
    fListener = fd;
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
