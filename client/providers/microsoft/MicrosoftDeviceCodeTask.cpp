/*
 * Runs TMicrosoftDeviceCodeSignIn on a thread of its own, with fCancelled as the flag
 * TCancellation watches on that thread, so Cancel can end the polls and then join.
 */
#include "providers/microsoft/MicrosoftDeviceCodeTask.h"

#include "base/Exception.h"
#include "providers/Cancellation.h"

TMicrosoftDeviceCodeTask::TMicrosoftDeviceCodeTask(const TMicrosoftEndpoints &endpoints, const THttpProxy &proxy)
    : fSignIn(endpoints, proxy)
{
}

TMicrosoftDeviceCodeTask::~TMicrosoftDeviceCodeTask()
{
    Cancel();
}

void TMicrosoftDeviceCodeTask::Start(TMicrosoftDeviceCodeSignIn::Prompt prompt, Finished finished)
{
    // A thread that is running or has finished stays joinable until Cancel joins it, so a second
    // Start is ignored.
    if (fThread.joinable())
        return;
    fThread = std::thread([this, prompt = std::move(prompt), finished = std::move(finished)] {
        // Cancel stops the polls' waits and requests.
        const TCancellation::Scope scope(&fCancelled);
        TSignInResult result;
        try {
            result = fSignIn.Run([this, &prompt](const TDeviceCode &code) {
                if (prompt && !fCancelled)
                    prompt(code);
            });
        } catch (const Exception &e) {
            result.Error = e.Message();
        }
        if (!fCancelled && finished)
            finished(result);
    });
}

void TMicrosoftDeviceCodeTask::Cancel()
{
    fCancelled = true;
    // A thread cannot join itself, so when Cancel is called from the prompt or finished callback
    // only the flag is set.
    if (fThread.joinable() && fThread.get_id() != std::this_thread::get_id())
        fThread.join();
}
