/*
 * Runs the device-code sign-in to its end on the calling thread: TMicrosoftOAuth starts the flow,
 * the prompt shows the code, and the token endpoint is polled after each wait until tokens arrive
 * or the code's lifetime is used up. Once the registration check has passed, an EOAuthHttpError or
 * Exception comes back as a TSignInResult with Ok false and Error set instead of being thrown.
 */
#include "providers/microsoft/MicrosoftDeviceCodeSignIn.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/microsoft/MicrosoftOAuth.h"

TMicrosoftDeviceCodeSignIn::TMicrosoftDeviceCodeSignIn(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy)
    : Sleep(TCancellation::SleepUnlessCancelled), fEndpoints(endpoints), fProxy(proxy)
{
}

TSignInResult TMicrosoftDeviceCodeSignIn::Run(const Prompt &prompt)
{
    if (!fEndpoints.HasRegistration())
        throw Exception(TMicrosoftEndpoints::MissingRegistrationMessage());
    TSignInResult result;
    try {
        TMicrosoftOAuth oauth(fEndpoints, fProxy);
        const TDeviceCode code = oauth.StartDeviceCode();
        if (prompt)
            prompt(code);
        // The wait grows by 5 seconds at each slow_down; with Interval 5, ExpiresIn 900 and no
        // slow_down, there are at most 180 polls before the expiry check throws.
        int interval = code.Interval;
        // The polls themselves take time: the code's lifetime is counted in
        // waits, so a fake clock in the tests needs no real seconds.
        qint64 waited = 0;
        for (;;) {
            if (waited >= code.ExpiresIn)
                throw Exception(Pagora::tr("The sign-in code expired before the sign-in was completed."));
            if (Sleep)
                Sleep(interval);
            waited += interval;
            bool slowDown = false;
            const std::optional<TMicrosoftTokens> tokens = oauth.PollDeviceCode(code.DeviceCode, slowDown);
            if (slowDown)
                interval += 5;
            if (!tokens)
                continue;
            // Without a refresh token the account could not be connected again later, so tokens
            // alone do not count as a success.
            if (tokens->RefreshToken.isEmpty())
                throw Exception(Pagora::tr("Microsoft 365 gave no refresh token."));
            result.Email = oauth.UserAddress(tokens->AccessToken);
            result.RefreshToken = tokens->RefreshToken;
            result.Ok = true;
            return result;
        }
    } catch (const EOAuthHttpError &e) {
        result.Error = TMicrosoftOAuth::ErrorText(e.Body());
        if (result.Error.isEmpty())
            result.Error = e.Message();
    } catch (const Exception &e) {
        result.Error = e.Message();
    }
    return result;
}
