/*
 * Keeps the process's factories in one mutex-guarded table behind a function-local static, keyed
 * by the case-folded program identifier. Register, Unregister and IsRegistered each hold the lock
 * for one table operation. CreateObject copies the factory out under the lock and runs it
 * unlocked, and only on a miss asks the machine-wide server registration, loading the library
 * through TInprocServerLibrary. TAutomationRegistration pairs a Register in its constructor with
 * an Unregister in its destructor.
 */
#include "automation/AutomationRegistry.h"

#include "automation/AutomationError.h"
#include "automation/AutomationObject.h"
#include "automation/InprocServerLibrary.h"
#include "automation/ServerRegistration.h"

#include <QHash>
#include <QMutex>

namespace {

struct Registry
{
    QMutex mutex;
    QHash<QString, TAutomationRegistry::TFactory> factories; // by case-folded identifier
};

Registry &TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void TAutomationRegistry::Register(const QString &programId, TFactory factory)
{
    Registry &registry = TheRegistry();
    QMutexLocker lock(&registry.mutex);
    // Folding makes "Demo.Object" and "DEMO.OBJECT" one key, and insert replaces any factory
    // already under it.
    registry.factories.insert(programId.toCaseFolded(), std::move(factory));
}

void TAutomationRegistry::Unregister(const QString &programId)
{
    Registry &registry = TheRegistry();
    QMutexLocker lock(&registry.mutex);
    registry.factories.remove(programId.toCaseFolded());
}

bool TAutomationRegistry::IsRegistered(const QString &programId)
{
    Registry &registry = TheRegistry();
    QMutexLocker lock(&registry.mutex);
    return registry.factories.contains(programId.toCaseFolded());
}

TAutomationValue TAutomationRegistry::CreateObject(const QString &programId)
{
    // An empty TFactory is what value() yields for a missing key, which is how a miss is told
    // apart below; a factory that returns null gives an empty value, not an error.
    TFactory factory;
    {
        Registry &registry = TheRegistry();
        QMutexLocker lock(&registry.mutex);
        factory = registry.factories.value(programId.toCaseFolded());
    }
    // Outside the lock: a factory may register or create other objects.
    if (factory)
        return TAutomationValue(factory());
    // Then a server library registered for the whole machine.
    if (const std::optional<TRegisteredServer> server = TServerRegistration::Find(programId))
        return TAutomationValue(TInprocServerLibrary::Load(server->libraryPath).CreateInstance(server->classId));
    throw EAutomationError(EAutomationError::ClassNotRegisteredMessage(programId));
}

TAutomationRegistration::TAutomationRegistration(const QString &programId, TAutomationRegistry::TFactory factory)
    : fProgramId(programId)
{
    TAutomationRegistry::Register(programId, std::move(factory));
}

TAutomationRegistration::~TAutomationRegistration()
{
    // Removes whatever is registered under the identifier at this moment, including a factory
    // registered later under the same name.
    TAutomationRegistry::Unregister(fProgramId);
}
