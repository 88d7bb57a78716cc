/*
 * Checks the GroupWise provider: off Windows, Settings fails; on Windows, it requires the
 * installed client. Login and Mailbox are skipped with a reason.
 */
#include "session/GroupWiseCheck.h"

#include "common/Pagora.h"
#include "providers/groupwise/GroupWiseConnection.h"
#include "settings/ApplicationSettings.h"

TCheckOutcome TGroupWiseCheck::Settings()
{
#ifndef Q_OS_WIN
    // Decided at compile time: on other platforms the provider cannot run at all.
    return TCheckOutcome::Failed(
        Pagora::tr("GroupWise is not available on this platform: choose another provider in Settings."));
#else
    if (!TApplicationSettings::IsGroupWiseInstalled())
        return TCheckOutcome::Failed(TGroupWiseConnection::NotInstalledMessage());
    return TCheckOutcome::Ok(Pagora::tr("The GroupWise client is installed."));
#endif
}

TCheckOutcome TGroupWiseCheck::Login()
{
    return TCheckOutcome::Skipped(Pagora::tr("The GroupWise client logs in by itself."));
}

TCheckOutcome TGroupWiseCheck::Mailbox()
{
    return TCheckOutcome::Skipped(Pagora::tr("The GroupWise client logs in by itself."));
}
