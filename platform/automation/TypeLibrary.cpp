/*
 * Lookup and naming helpers over the type library description; each lookup is a linear,
 * case-insensitive scan that returns the first match, or null when nothing matches.
 */
#include "automation/TypeLibrary.h"

const TTypeMember *TTypeInterface::FindMember(const QString &memberName) const
{
    for (const TTypeMember &member : members)
        if (member.name.compare(memberName, Qt::CaseInsensitive) == 0)
            return &member;
    return nullptr;
}

QString TTypeLibrary::Version() const
{
    // majorVersion 2 and minorVersion 5 give "2.5".
    return QString::number(majorVersion) + u'.' + QString::number(minorVersion);
}

const TTypeInterface *TTypeLibrary::FindInterface(const QString &interfaceName) const
{
    for (const TTypeInterface &typeInterface : interfaces)
        if (typeInterface.name.compare(interfaceName, Qt::CaseInsensitive) == 0)
            return &typeInterface;
    return nullptr;
}

QString TTypeLibrary::ProgramIdOf(const TTypeClass &typeClass) const
{
    return name + u'.' + typeClass.name;
}
