#pragma once

#include <QByteArray>

// libcurl, with the TLS library and the rest of the network stack under it,
// is loaded when a provider first reaches the network, not when the program
// starts: a window paints and most pagora-cli commands run without it. This
// file defines the libcurl functions the providers call and hands each call
// on to the library once loaded; when it cannot be loaded they fail as
// libcurl does when it cannot start (CURLE_FAILED_INIT, a null handle).
class TCurlLibrary
{
public:
    // Loads the library once; false when it cannot be loaded.
    static bool Load();
    // curl_global_init, once per process, before the first handle is made.
    static void Initialise();
    // Adds the PEM bundle in `pemFile` to the trust store of the TLS context
    // libcurl has just set up (its CURLOPT_SSL_CTX_FUNCTION argument).
    static void AddCertificates(void *sslContext, const QByteArray &pemFile);
};
