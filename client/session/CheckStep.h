#pragma once

#include <QString>

// One step of the connection check as the user and the help desk read it.
enum class TCheckStatus { Ok, Failed, Skipped };

// What one step found: its status and one line saying what failed and what
// to do (or, when it passed, what it found).
struct TCheckOutcome
{
    TCheckStatus Status = TCheckStatus::Ok;
    QString Detail; // one line: what was found, or what failed and what to do

    static TCheckOutcome Ok(const QString &detail) { return {TCheckStatus::Ok, detail}; }
    static TCheckOutcome Failed(const QString &detail) { return {TCheckStatus::Failed, detail}; }
    static TCheckOutcome Skipped(const QString &detail) { return {TCheckStatus::Skipped, detail}; }
};

struct TCheckStep
{
    QString Id;    // fixed: "settings", "dns", "tcp", "tls", "login", "mailbox", "gateway", "send-test"
    QString Title; // translated
    TCheckStatus Status = TCheckStatus::Skipped;
    QString Detail; // one line: what was found, or what failed and what to do
};
