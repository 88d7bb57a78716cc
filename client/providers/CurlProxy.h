#pragma once

#include <QString>

#include <curl/curl.h>

// Sets up `curl` to tunnel through an HTTP proxy with CONNECT, or, for an
// empty host, to use none (which also keeps libcurl from taking one from the
// environment). A port left empty is 80, as for the HTTP requests (libcurl's
// own default would be 1080); credentials go as Basic or NTLM. Returns what
// is wrong with the proxy's address (for logs, not for the user), empty when
// it was set.
QString CurlTunnelProxy(CURL *curl, const QString &host, const QString &port, const QString &login,
                        const QString &password);
