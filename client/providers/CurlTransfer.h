#pragma once

#include <QByteArray>
#include <QElapsedTimer>

#include <curl/curl.h>

// What one libcurl transfer of an HTTP provider keeps while it runs: the
// answer's body up to a size cap, and when the server last said something.
// Hand it to CURLOPT_WRITEDATA and CURLOPT_XFERINFODATA with the two
// callbacks below.
struct TCurlTransfer
{
    QByteArray Body;
    qint64 MaxBytes = 0;
    bool TooLarge = false;
    int SilenceMs = 0;
    QElapsedTimer Clock;
    qint64 LastActivity = 0;
    curl_off_t LastDown = -1;
    curl_off_t LastUp = -1;
    bool Silent = false;
    bool Cancelled = false;
};

// CURLOPT_WRITEFUNCTION: appends to Body; an answer larger than MaxBytes
// stops the transfer (TooLarge) instead of filling the memory.
size_t CurlTransferWrite(char *data, size_t size, size_t count, void *transfer);
// CURLOPT_XFERINFOFUNCTION, called at least once a second: stops the
// transfer when the operation is cancelled (Cancelled) or the server has said
// nothing for SilenceMs (Silent).
int CurlTransferProgress(void *transfer, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded);
// Whether the total limit given as CURLOPT_TIMEOUT_MS (`limitMs`, counted
// from when Clock started) ended the transfer, and not the connect time-out.
bool CurlTransferOverTime(const TCurlTransfer &transfer, CURLcode code, int limitMs);
