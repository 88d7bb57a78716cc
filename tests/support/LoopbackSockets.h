#pragma once

#include <QtGlobal>

// A TCP port on 127.0.0.1 that nothing listens on right now (the kernel's
// choice for a socket bound to port 0, closed again); 0 on failure.
quint16 FreeLoopbackPort();

// Whether something accepts TCP connections on 127.0.0.1:port now.
bool LoopbackPortAccepts(quint16 port);

// A TCP connection to 127.0.0.1:port for the caller to write on and close;
// -1 when nothing accepts there.
int OpenLoopbackConnection(quint16 port);

// A listener on 127.0.0.1 that never accepts: clients connect (the kernel
// completes the handshake) and then hear nothing, like a server that hangs.
class SilentListener
{
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    quint16 Port() const { return fPort; }

private:
    int fSocket = -1;
    quint16 fPort = 0;
};
