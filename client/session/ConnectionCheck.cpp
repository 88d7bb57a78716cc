/*
 * Runs the connection check as a fixed sequence of steps for one provider code, turning each
 * outcome into a step with a translated title and a one-line detail scrubbed of the provider's
 * secrets. The settings step gets the provider's check object and, when that names a host, an
 * endpoint probe used by the dns, tcp and tls steps. After the first failure, later steps are
 * skipped, and the first step reached after a cancel request fails as cancelled. Report writes a
 * header followed by one tab-separated line per step.
 */
#include "session/ConnectionCheck.h"

#include "common/Pagora.h"
#include "providers/Cancellation.h"
#include "providers/TimeLimits.h"
#include "session/EndpointProbe.h"
#include "session/ProviderCheck.h"
#include "session/ProviderRegistry.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsValidation.h"

#include <QDateTime>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Cancelled()
{
    return Pagora::tr("The operation was cancelled.");
}

// What the settings hold for the gateway, checked as the settings window does.
TCheckOutcome GatewayStep()
{
    const QString gateway = TApplicationSettings::GetSMSGateway().trimmed();
    if (gateway.isEmpty())
        return TCheckOutcome::Failed(Pagora::tr("The SMS gateway address is not set: enter it in Settings."));
    if (TSettingsValidation::IsValidAddress(gateway))
        return TCheckOutcome::Ok(Pagora::tr("SMS requests go to %1.").arg(gateway));
    return TCheckOutcome::Failed(Pagora::tr("\"%1\" is not an e-mail address: %2. Correct the SMS gateway address "
                                            "in Settings.")
                                     .arg(gateway, TSettingsValidation::AddressProblem(gateway)));
}

// Secrets out of a detail, whatever put them there.
QString WithoutSecrets(QString detail, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        // Secrets shorter than three characters are left alone, since masking, say, a two-letter
        // secret would replace every occurrence of those letters in the detail.
        if (secret.size() >= 3)
            detail.replace(secret, u"****"_s);
    }
    return detail;
}

} // namespace

TConnectionCheck::TConnectionCheck() : TConnectionCheck(StoredProvider()) {}

int TConnectionCheck::StoredProvider()
{
    // Nothing stored reads as Gmail, which only an administrator's preset
    // makes usable; otherwise the user has yet to choose.
    const int code = TApplicationSettings::GetConnectionType();
    // A code that is neither stored nor the registry's first-start choice becomes 0, which Run's
    // settings step reports as no provider chosen.
    if (TApplicationSettings::IsStored(TSettingKey::ConnectionType) || TProviderRegistry::FirstStartChoice() == code)
        return code;
    return 0;
}

TConnectionCheck::TConnectionCheck(int providerCode) : fProviderCode(providerCode) {}

QStringList TConnectionCheck::StepIds()
{
    return {u"settings"_s, u"dns"_s, u"tcp"_s, u"tls"_s, u"login"_s, u"mailbox"_s, u"gateway"_s};
}

QString TConnectionCheck::Title(const QString &id)
{
    if (id == "settings"_L1)
        return Pagora::tr("Settings");
    if (id == "dns"_L1)
        return Pagora::tr("Server name");
    if (id == "tcp"_L1)
        return Pagora::tr("Connection");
    if (id == "tls"_L1)
        return Pagora::tr("Encryption and certificate");
    if (id == "login"_L1)
        return Pagora::tr("Log-in");
    if (id == "mailbox"_L1)
        return Pagora::tr("Mailbox");
    if (id == "gateway"_L1)
        return Pagora::tr("SMS gateway address");
    if (id == "send-test"_L1)
        return Pagora::tr("Test SMS");
    return id;
}

QString TConnectionCheck::StatusName(TCheckStatus status)
{
    switch (status) {
    case TCheckStatus::Ok:
        return u"ok"_s;
    case TCheckStatus::Failed:
        return u"failed"_s;
    case TCheckStatus::Skipped:
        // Skipped breaks out of the switch, so the return after it also covers any value outside
        // the enum.
        break;
    }
    return u"skipped"_s;
}

bool TConnectionCheck::Passed(const QList<TCheckStep> &steps)
{
    return std::none_of(steps.begin(), steps.end(),
                        [](const TCheckStep &step) { return step.Status == TCheckStatus::Failed; });
}

QString TConnectionCheck::SkippedAfterFailure()
{
    return Pagora::tr("Not checked: an earlier step failed.");
}

QList<TCheckStep> TConnectionCheck::Run(const std::atomic<bool> *cancel, const TProgress &progress)
{
    TCancellation::Scope cancellation(cancel);
    TTimeLimits::CallScope budget(TTimeLimits::CallMs());

    const TProviderInfo *info = TProviderRegistry::Find(fProviderCode);
    // check stays null for an unknown code or for a provider without a Check factory; the settings
    // step then fails, so login and mailbox, which dereference check, are never reached.
    const TProviderCheckPtr check = info && info->Check ? info->Check() : nullptr;
    std::optional<TEndpointProbe> probe;
    QStringList secrets;
    bool failed = false;
    QList<TCheckStep> steps;
    for (const QString &id : StepIds()) {
        TCheckOutcome outcome;
        // An earlier failure is tested before the cancel flag, so after a cancelled step the rest
        // read as skipped rather than each repeating the cancel.
        if (failed) {
            outcome = TCheckOutcome::Skipped(SkippedAfterFailure());
        } else if (TCancellation::Requested()) {
            outcome = TCheckOutcome::Failed(Cancelled());
        } else if (id == "settings"_L1) {
            if (fProviderCode == 0) {
                outcome = TCheckOutcome::Failed(
                    Pagora::tr("No provider is chosen yet: choose one in Settings, or with pagora-cli config set "
                               "ConnectionType N (2 Gmail, 3 SMTP, 4 Exchange, 5 Microsoft 365)."));
            } else if (!check) {
                outcome = TCheckOutcome::Failed(TProviderRegistry::UnknownConnectionTypeMessage());
            } else {
                outcome = check->Settings();
                secrets = check->Secrets();
                // A probe exists only when settings did not fail and the endpoint has a host;
                // otherwise dns, tcp and tls are skipped as having no server of their own.
                if (outcome.Status != TCheckStatus::Failed && !check->Endpoint().Host.isEmpty())
                    probe.emplace(check->Endpoint());
            }
        } else if (id == "dns"_L1 || id == "tcp"_L1 || id == "tls"_L1) {
            if (!probe)
                outcome = TCheckOutcome::Skipped(Pagora::tr("The provider has no server of its own to reach."));
            else if (id == "dns"_L1)
                outcome = probe->Resolve();
            else if (id == "tcp"_L1)
                outcome = probe->Connect();
            else
                outcome = probe->Handshake();
        } else if (id == "login"_L1) {
            outcome = check->Login();
        } else if (id == "mailbox"_L1) {
            outcome = check->Mailbox();
        } else {
            // Here the id can only be gateway, the last id of StepIds; send-test has a title but
            // is never run as a step.
            outcome = GatewayStep();
        }
        // A step that ran into the cancel says so, whatever failed with it.
        if (outcome.Status == TCheckStatus::Failed && TCancellation::Requested())
            outcome.Detail = Cancelled();
        failed = failed || outcome.Status == TCheckStatus::Failed;
        // secrets is filled by the settings step before its own detail is built here, so from that
        // step on every detail is masked.
        const TCheckStep step{id, Title(id), outcome.Status,
                              WithoutSecrets(ProviderCheckTexts::OneLine(outcome.Detail), secrets)};
        steps.append(step);
        if (progress)
            progress(step);
    }
    return steps;
}

QString TConnectionCheck::Report(int providerCode, const QList<TCheckStep> &steps)
{
    QString text = Pagora::tr("Pagora connection check") + u'\n';
    text += Pagora::tr("Version: %1").arg(QStringLiteral(PAGORA_VERSION)) + u'\n';
    text += Pagora::tr("Provider: %1").arg(TProviderRegistry::DisplayName(providerCode)) + u'\n';
    text += Pagora::tr("Time: %1").arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)) + u'\n';
    for (const TCheckStep &step : steps)
        text += step.Id + u'\t' + StatusName(step.Status) + u'\t' + step.Detail + u'\n';
    return text;
}
