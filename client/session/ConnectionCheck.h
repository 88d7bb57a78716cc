#pragma once

#include "session/CheckStep.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// "Why does it not connect?": walks the chosen provider's steps in order
// (settings, dns, tcp, tls, login, mailbox, gateway) with the settings as
// stored, and stops at the first that fails; every later step is skipped.
// A step that does not apply to the provider is skipped with the reason and
// counts as passed. Nothing is sent: no mail, no SMS.
//
// Runs on the thread that calls Run (the window's worker, the command
// line's own thread), within the call's time budget (TTimeLimits), and
// stops early when `cancel` is set. No detail ever holds a password or
// token the settings hold.
class TConnectionCheck
{
public:
    using TProgress = std::function<void(const TCheckStep &)>;

    // The stored provider (StoredProvider).
    TConnectionCheck();
    explicit TConnectionCheck(int providerCode);

    int ProviderCode() const { return fProviderCode; }

    // The steps in order, each given to `progress` as it finishes.
    QList<TCheckStep> Run(const std::atomic<bool> *cancel = nullptr, const TProgress &progress = {});

    // The provider as stored; 0 when the user has yet to choose one (nothing
    // stored, and no administrator's preset makes the default usable).
    static int StoredProvider();
    // The fixed step ids in order (without "send-test").
    static QStringList StepIds();
    // The translated title of a step id.
    static QString Title(const QString &id);
    // "ok", "failed", "skipped".
    static QString StatusName(TCheckStatus status);
    // No step failed.
    static bool Passed(const QList<TCheckStep> &steps);
    // The text for the help desk: program version, provider, one line per
    // step (id, status, detail, tab-separated).
    static QString Report(int providerCode, const QList<TCheckStep> &steps);
    // The detail for a step skipped after an earlier failure.
    static QString SkippedAfterFailure();

private:
    int fProviderCode;
};
