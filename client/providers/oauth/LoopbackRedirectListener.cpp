#include "providers/oauth/LoopbackRedirectListener.h"

#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// A browser that connects but says nothing must not hold the listener.
constexpr int kRequestMs = 5000;
constexpr int kSliceMs = 100;
constexpr qsizetype kMaxHead = 16 * 1024;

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
    while (!fStopping) {
        pollfd waiting{fListener, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, 100);
        if (ready <= 0)
            continue;
        const int client = ::accept4(fListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const bool accepted = Serve(client);
        ::close(client);
        if (accepted)
            return;
    }
}

bool TLoopbackRedirectListener::Serve(int client)
{
    QByteArray head;
    int silentMs = 0;
    while (!head.contains("\r\n\r\n") && !head.contains("\n\n") && head.size() < kMaxHead) {
        // In short slices, so that Stop need not wait for a silent browser.
        pollfd waiting{client, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, kSliceMs);
        if (fStopping || ready < 0)
            return false;
        if (ready == 0) {
            silentMs += kSliceMs;
            if (silentMs >= kRequestMs)
                return false;
            continue;
        }
        char buffer[2048];
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return false;
        head.append(buffer, n);
    }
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
    if (state != fExpectedState || fExpectedState.isEmpty() || (answer.Code.isEmpty() && answer.Error.isEmpty())) {
        Answer(client, 400, "Bad Request", fPages.Refused);
        return false;
    }
    Answer(client, 200, "OK", fPages.Done);
    ::close(fListener);
    fListener = -1;
    if (fHandler)
        fHandler(answer);
    return true;
}
