/*
 * These are the libcurl callbacks for one transfer, all working on the TCurlTransfer passed as
 * user data. Returning 0 from the write callback, or non-zero from the progress callback, makes
 * libcurl abort the transfer. The flag set just before the abort tells the caller which cause it
 * was. Clock must be started before the transfer begins.
 */
#include "providers/CurlTransfer.h"

#include "providers/Cancellation.h"

size_t CurlTransferWrite(char *data, size_t size, size_t count, void *transfer)
{
    auto *state = static_cast<TCurlTransfer *>(transfer);
    const size_t length = size * count;
    // With MaxBytes 1000 and 900 bytes held, a 200-byte chunk makes 1100, so nothing is appended
    // and libcurl sees a write error.
    if (state->Body.size() + static_cast<qint64>(length) > state->MaxBytes) {
        state->TooLarge = true;
        return 0;
    }
    state->Body.append(data, static_cast<qsizetype>(length));
    return length;
}

int CurlTransferProgress(void *transfer, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto *state = static_cast<TCurlTransfer *>(transfer);
    if (TCancellation::Requested()) {
        state->Cancelled = true;
        return 1;
    }
    const qint64 now = state->Clock.elapsed();
    // LastDown and LastUp start at -1, so the first call always counts as activity and opens the
    // silence window.
    if (downloaded != state->LastDown || uploaded != state->LastUp) {
        state->LastDown = downloaded;
        state->LastUp = uploaded;
        state->LastActivity = now;
    } else if (now - state->LastActivity > state->SilenceMs) {
        state->Silent = true;
        return 1;
    }
    return 0;
}

bool CurlTransferOverTime(const TCurlTransfer &transfer, CURLcode code, int limitMs)
{
    // libcurl's clock is not ours (and rounds): a little early still counts.
    return code == CURLE_OPERATION_TIMEDOUT && transfer.Clock.elapsed() + 100 >= limitMs;
}
