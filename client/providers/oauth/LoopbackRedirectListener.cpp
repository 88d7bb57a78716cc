#include "providers/oauth/LoopbackRedirectListener.h"

#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A connection without a whole request head by then is dropped.
constexpr int kRequestMs = 5000;
constexpr int kSliceMs = 100;
constexpr qsizetype kMaxHead = 16 * 1024;
// Connections read at once; one more drops the oldest.
constexpr size_t kMaxClients = 16;

// Loops because send may take only part of the text. A failed send or a peer that went away simply
// ends the answer, and MSG_NOSIGNAL keeps a closed connection from raising SIGPIPE.
void Answer(int client, int status, const QByteArray &reason, const QByteArray &page)
{
    const QByteArray text =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
        "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(page.size()) +
        "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page;
    qsizetype written = 0;
    while (written < text.size()) {
        const ssize_t n =
            ::send(client, text.constData() + written, static_cast<size_t>(text.size() - written), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        written += n;
    }
}

} // namespace

TLoopbackRedirectListener::TLoopbackRedirectListener() = default;

TLoopbackRedirectListener::~TLoopbackRedirectListener()
{
    Stop();
}

bool TLoopbackRedirectListener::Listen(QString &error)
{
    fListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fListener < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the system choose a free port; getsockname then reads which one it chose.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fListener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(fListener, 8) != 0 || ::getsockname(fListener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fListener);
        fListener = -1;
        return false;
    }
    fPort = ntohs(address.sin_port);
    return true;
}

QString TLoopbackRedirectListener::RedirectUri() const
{
    return u"http://127.0.0.1:%1/"_s.arg(fPort);
}

void TLoopbackRedirectListener::Start(const QString &expectedState, const TPages &pages, Handler handler)
{
    fExpectedState = expectedState;
    fPages = pages;
    fHandler = std::move(handler);
    fStopping = false;
    fThread = std::thread([this] { Run(); });
}

void TLoopbackRedirectListener::Stop()
{
    fStopping = true;
    // Stop may run on the listener's own thread, from the handler for example, and a thread cannot
    // join itself, so there it is detached.
    if (fThread.joinable() && fThread.get_id() != std::this_thread::get_id())
        fThread.join();
    else if (fThread.joinable())
        fThread.detach();
    if (fListener >= 0) {
        ::close(fListener);
        fListener = -1;
    }
}

QByteArray TLoopbackRedirectListener::Page(const QString &text)
{
    const QByteArray escaped = text.toHtmlEscaped().toUtf8();
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Pagora</title></head>"
           "<body><p>" +
           escaped + "</p></body></html>";
}

void TLoopbackRedirectListener::Run()
{
    // Browsers open connections ahead and may leave them silent: every
    // connection is read side by side, so none holds up the redirect.
    struct TClient
    {
        int Socket;
        QByteArray Head;
        std::chrono::steady_clock::time_point Since;
    };
    std::vector<TClient> clients;
    const auto drop = [&clients](size_t index) {
        ::close(clients[index].Socket);
        clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(index));
    };
    bool accepted = false;
    while (!fStopping && !accepted) {
        // Entry 0 is the listening socket; client i is entry i + 1.
        std::vector<pollfd> waiting{{fListener, POLLIN, 0}};
        for (const TClient &client : clients)
            waiting.push_back({client.Socket, POLLIN, 0});
        // A failed poll just tries again; the stop flag is checked at least once a slice.
        if (::poll(waiting.data(), waiting.size(), kSliceMs) < 0 || fStopping)
            continue;
        const auto now = std::chrono::steady_clock::now();
        // Walking backwards keeps the indexes of the clients not yet visited valid when drop
        // erases one.
        for (size_t i = clients.size(); i-- > 0;) {
            if (waiting[i + 1].revents != 0) {
                char buffer[2048];
                const ssize_t n = ::recv(clients[i].Socket, buffer, sizeof(buffer), 0);
                if (n <= 0) {
                    drop(i);
                    continue;
                }
                clients[i].Head.append(buffer, n);
                const QByteArray &head = clients[i].Head;
                // A blank line ends the head; at 16 KiB, what has arrived so far is served as it
                // is.
                if (head.contains("\r\n\r\n") || head.contains("\n\n") || head.size() >= kMaxHead) {
                    accepted = Serve(clients[i].Socket, head);
                    drop(i);
                    if (accepted)
                        break;
                    continue;
                }
            }
            // A connection that has not finished its head 5 s after it was accepted is dropped,
            // whether or not it sent anything.
            if (now - clients[i].Since >= std::chrono::milliseconds(kRequestMs))
                drop(i);
        }
        // A new connection is accepted only after the existing ones were read, and never once the
        // redirect was served.
        if (accepted || (waiting[0].revents & POLLIN) == 0)
            continue;
        const int client = ::accept4(fListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Clients are kept in accept order, so index 0 is the oldest.
        if (clients.size() >= kMaxClients)
            drop(0);
        clients.push_back({client, {}, now});
    }
    while (!clients.empty())
        drop(clients.size() - 1);
}

bool TLoopbackRedirectListener::Serve(int client, const QByteArray &head)
{
    // For 'GET /?code=x&state=y HTTP/1.1' the parts are 'GET', '/?code=x&state=y' and 'HTTP/1.1'.
    const QList<QByteArray> requestLine = head.left(head.indexOf('\n')).trimmed().split(' ');
    if (requestLine.size() < 2 || requestLine.at(0) != "GET") {
        Answer(client, 405, "Method Not Allowed", fPages.Refused);
        return false;
    }
    const QUrl target(QString::fromLatin1(requestLine.at(1)));
    if (target.path() != "/"_L1) {
        Answer(client, 404, "Not Found", fPages.Refused);
        return false;
    }
    const QUrlQuery query(target);
    TRedirectAnswer answer;
    answer.Code = query.queryItemValue(u"code"_s, QUrl::FullyDecoded);
    answer.Error = query.queryItemValue(u"error"_s, QUrl::FullyDecoded);
    answer.ErrorDescription = query.queryItemValue(u"error_description"_s, QUrl::FullyDecoded);
    const QString state = query.queryItemValue(u"state"_s, QUrl::FullyDecoded);
    // An empty expected state never matches, so a listener started without one accepts nothing. An
    // answer also needs a code or an error.
    if (state != fExpectedState || fExpectedState.isEmpty() || (answer.Code.isEmpty() && answer.Error.isEmpty())) {
        Answer(client, 400, "Bad Request", fPages.Refused);
        return false;
    }
    // Done is sent before the handler runs, so the browser gets its page while the exchange goes
    // on.
    Answer(client, 200, "OK", fPages.Done);
    ::close(fListener);
    fListener = -1;
    if (fHandler)
        fHandler(answer);
    return true;
}
