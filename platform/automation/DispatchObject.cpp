/*
 * Stores each member as a getter, setter and method triple under its case-folded name, so each
 * Define call replaces a whole member, and the three overrides each look the member up through
 * Find before choosing which of its functions to run.
 */
#include "automation/DispatchObject.h"

#include "automation/AutomationError.h"

#include <memory>

void TDispatchObject::DefineProperty(const QString &name, TGetter getter, TSetter setter)
{
    // The triple replaces the whole entry: defining a property named "add" removes a method "Add"
    // defined earlier.
    fMembers.insert(name.toCaseFolded(), TMember{std::move(getter), std::move(setter), {}});
}

void TDispatchObject::DefineValue(const QString &name, const TAutomationValue &initial)
{
    // One value shared by the getter and the setter.
    auto stored = std::make_shared<TAutomationValue>(initial);
    // Both lambdas capture the same shared value, so what SetProperty writes is what the next
    // GetProperty returns.
    DefineProperty(
        name, [stored] { return *stored; }, [stored](const TAutomationValue &value) { *stored = value; });
}

void TDispatchObject::DefineMethod(const QString &name, TMethod method)
{
    fMembers.insert(name.toCaseFolded(), TMember{{}, {}, std::move(method)});
}

const TDispatchObject::TMember &TDispatchObject::Find(const QString &name) const
{
    // Lookup folds case the same way definition does, so "name" finds a member defined as "Name".
    const auto found = fMembers.constFind(name.toCaseFolded());
    if (found == fMembers.cend())
        throw EAutomationError(EAutomationError::UnknownMemberMessage(name));
    return found.value();
}

TAutomationValue TDispatchObject::GetProperty(const QString &name)
{
    // Copied: the member may redefine members of this object while it runs.
    const TMember member = Find(name);
    if (member.Getter)
        return member.Getter();
    if (member.Method)
        return member.Method(TAutomationArgs{});
    // A property defined without a getter, that is write-only, is reported as unknown when read.
    throw EAutomationError(EAutomationError::UnknownMemberMessage(name));
}

void TDispatchObject::SetProperty(const QString &name, const TAutomationValue &value)
{
    const TMember member = Find(name);
    if (!member.Setter)
        throw EAutomationError(EAutomationError::ReadOnlyMemberMessage(name));
    member.Setter(value);
}

TAutomationValue TDispatchObject::Invoke(const QString &name, const TAutomationArgs &args)
{
    const TMember member = Find(name);
    if (member.Method)
        return member.Method(args);
    // A property called with arguments is not a call the object can answer.
    if (!args.isEmpty() || !member.Getter)
        throw EAutomationError(EAutomationError::UnknownMemberMessage(name));
    return member.Getter();
}
