#pragma once

#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/oauth/BrowserSignIn.h"
#include "providers/oauth/HttpClient.h"

#include <functional>

struct TDeviceCode;

// The sign-in for a computer without a browser: the user opens the
// verification address on another device and enters the code shown; this
// side polls the token endpoint at the interval the service asks for until
// the user has signed in, refused, or the code expired. Runs on the caller's
// thread; TCancellation stops it between polls.
class TMicrosoftDeviceCodeSignIn
{
public:
    // Shows the instruction (address and code) to the user.
    using Prompt = std::function<void(const TDeviceCode &)>;

    TMicrosoftDeviceCodeSignIn(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy);

    // How a wait between polls is spent; tests shorten it. Throws to stop.
    std::function<void(int seconds)> Sleep;

    // The refresh token and the account's address, or why not (Ok false).
    // Throws Exception when the registration is missing.
    TSignInResult Run(const Prompt &prompt);

private:
    TMicrosoftEndpoints fEndpoints;
    THttpProxy fProxy;
};
