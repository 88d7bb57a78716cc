#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// The description of a server's automation interfaces that hosts read:
// identifiers, members in slot order with their dispatch identifiers, and
// the creatable classes.
struct TTypeMember
{
    enum class Kind { Method, PropertyGet };

    QString name;
    qint32 dispatchId = 0;
    Kind kind = Kind::Method;
    QStringList parameters; // in order; an out parameter named "Value" is the result
};

struct TTypeInterface
{
    QString name;
    QUuid id;
    QString helpString;
    QList<TTypeMember> members;

    const TTypeMember *FindMember(const QString &memberName) const; // without regard to case
};

struct TTypeClass
{
    QString name;
    QUuid id;
    QString helpString;
    QString interfaceName; // the default interface
};

struct TTypeLibrary
{
    QString name;
    QUuid id;
    int majorVersion = 1;
    int minorVersion = 0;
    quint32 locale = 0;
    QString helpString;
    QStringList imports;
    QList<TTypeInterface> interfaces;
    QList<TTypeClass> classes;

    QString Version() const; // "1.0"
    const TTypeInterface *FindInterface(const QString &interfaceName) const;
    // "<library>.<class>", the way program identifiers of the library's classes are made.
    QString ProgramIdOf(const TTypeClass &typeClass) const;
};
