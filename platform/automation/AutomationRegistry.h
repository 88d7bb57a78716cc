#pragma once

#include "automation/AutomationValue.h"

#include <QString>

#include <functional>

// The creatable automation objects, by program identifier (compared without
// regard to letter case). CreateObject is how the program starts talking to
// an external program's object model: first the factories registered in this
// process (tests, in-process components), then the server libraries
// registered for the machine (TServerRegistration), loaded on first use. An
// identifier nobody registered fails as a class that is not installed.
//
// Safe from any thread; the factories run on the thread that creates.
class TAutomationRegistry
{
public:
    // Makes one object per call; may return null (an empty value).
    using TFactory = std::function<TAutomationObjectPtr()>;

    TAutomationRegistry() = delete;

    // Registers `programId`, replacing an earlier registration.
    static void Register(const QString &programId, TFactory factory);
    static void Unregister(const QString &programId);
    static bool IsRegistered(const QString &programId);

    // A new object of `programId`; raises EAutomationError when no factory
    // is registered for it. Errors of the factory pass through.
    static TAutomationValue CreateObject(const QString &programId);
};

// Registers a factory for its own lifetime (a test's, a component's).
class TAutomationRegistration
{
public:
    TAutomationRegistration(const QString &programId, TAutomationRegistry::TFactory factory);
    ~TAutomationRegistration();
    TAutomationRegistration(const TAutomationRegistration &) = delete;
    TAutomationRegistration &operator=(const TAutomationRegistration &) = delete;

private:
    QString fProgramId;
};
