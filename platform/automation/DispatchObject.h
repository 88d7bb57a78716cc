#pragma once

#include "automation/AutomationObject.h"

#include <QHash>
#include <QString>

#include <functional>

// An in-process automation object whose members are functions defined by
// name: the way to build objects that others reach by late binding (test
// stand-ins for an external program's objects, objects a host calls back).
//
//   auto folder = std::make_shared<TDispatchObject>();
//   folder->DefineProperty(u"Name"_s, [] { return TAutomationValue(u"Mailbox"_s); });
//   folder->DefineMethod(u"Add"_s, [](const TAutomationArgs &args) { ... });
//
// Defining a name again replaces the member. A property without a setter is
// read-only. Members raise EAutomationError (or the program's Exception) to
// fail a call.
class TDispatchObject : public IAutomationObject
{
public:
    using TGetter = std::function<TAutomationValue()>;
    using TSetter = std::function<void(const TAutomationValue &)>;
    using TMethod = std::function<TAutomationValue(const TAutomationArgs &)>;

    TDispatchObject() = default;

    void DefineProperty(const QString &name, TGetter getter, TSetter setter = {});
    // A property that keeps the last value written to it.
    void DefineValue(const QString &name, const TAutomationValue &initial = {});
    void DefineMethod(const QString &name, TMethod method);

    TAutomationValue GetProperty(const QString &name) override;
    void SetProperty(const QString &name, const TAutomationValue &value) override;
    TAutomationValue Invoke(const QString &name, const TAutomationArgs &args) override;

private:
    struct TMember
    {
        TGetter Getter;
        TSetter Setter;
        TMethod Method;
    };

    const TMember &Find(const QString &name) const;

    // Keyed by the case-folded name.
    QHash<QString, TMember> fMembers;
};
