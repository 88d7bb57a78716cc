#pragma once

#include "providers/microsoft/MicrosoftDeviceCodeSignIn.h"

#include <atomic>
#include <functional>
#include <thread>

// The device code sign-in on a thread of its own, for a window that must not
// wait for it. The prompt and the result are reported on that thread, the
// result once, unless the task was cancelled first. Cancel (and the
// destructor) stop it between polls or inside a request and wait for the
// thread, which then ends at once.
class TMicrosoftDeviceCodeTask
{
public:
    using Finished = std::function<void(const TSignInResult &)>;

    TMicrosoftDeviceCodeTask(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy);
    ~TMicrosoftDeviceCodeTask();
    TMicrosoftDeviceCodeTask(const TMicrosoftDeviceCodeTask &) = delete;
    TMicrosoftDeviceCodeTask &operator=(const TMicrosoftDeviceCodeTask &) = delete;

    // One run per task; later calls do nothing.
    void Start(TMicrosoftDeviceCodeSignIn::Prompt prompt, Finished finished);
    void Cancel();

private:
    TMicrosoftDeviceCodeSignIn fSignIn;
    std::atomic<bool> fCancelled = false;
    std::thread fThread;
};
