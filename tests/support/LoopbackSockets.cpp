#include "support/LoopbackSockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket bound to 127.0.0.1 on a port of the kernel's choice.
int BindLoopback(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a port, and getsockname then reads back the one it picked.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

} // namespace

quint16 FreeLoopbackPort()
{
    quint16 port = 0;
    const int fd = BindLoopback(&port);
    if (fd < 0)
        return 0;
    ::close(fd);
    return port;
}

bool LoopbackPortAccepts(quint16 port)
{
    // Only connect() is attempted; nothing is sent or read before the socket is closed.
    const int fd = OpenLoopbackConnection(port);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

int OpenLoopbackConnection(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

SilentListener::SilentListener()
{
    fSocket = BindLoopback(&fPort);
    // The listener has a backlog of 16 and never calls accept, so the kernel completes handshakes
    // until the queue is full. On failure both fields are reset, so Port() returns 0.
    if (fSocket >= 0 && ::listen(fSocket, 16) != 0) {
        ::close(fSocket);
        fSocket = -1;
        fPort = 0;
    }
}

SilentListener::~SilentListener()
{
    if (fSocket >= 0)
        ::close(fSocket);
}
