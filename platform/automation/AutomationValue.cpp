/*
 * Implements the conversions and member access of TAutomationValue by switching on ValueKind, the
 * index of the variant's active alternative. A conversion with no rule for its kind falls out of
 * the switch to one type-mismatch throw; Get, Set and Call go through Target, which checks for an
 * object and hands the unchanged name to the object's own lookup.
 */
#include "automation/AutomationValue.h"

#include "automation/AutomationError.h"
#include "automation/AutomationObject.h"

using namespace Qt::Literals::StringLiterals;

QString TAutomationValue::ToText() const
{
    switch (ValueKind()) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return std::get<QString>(fValue);
    case Kind::Integer:
        return QString::number(std::get<qint64>(fValue));
    case Kind::Boolean:
        return std::get<bool>(fValue) ? u"True"_s : u"False"_s;
    case Kind::Object:
        break;
    }
    throw EAutomationError(EAutomationError::TypeMismatchMessage());
}

qint64 TAutomationValue::ToInteger() const
{
    switch (ValueKind()) {
    case Kind::Empty:
        return 0;
    case Kind::Text: {
        bool ok = false;
        // Trimmed and read as base ten: " 42 " gives 42, while "0x10", "4.5" and empty text fail
        // and raise, unlike an empty value, which gives 0.
        const qint64 number = std::get<QString>(fValue).trimmed().toLongLong(&ok);
        if (ok)
            return number;
        break;
    }
    case Kind::Integer:
        return std::get<qint64>(fValue);
    case Kind::Boolean:
        // True becomes -1, the automation truth value, so ToBoolean of that integer is true again.
        return std::get<bool>(fValue) ? -1 : 0;
    case Kind::Object:
        break;
    }
    throw EAutomationError(EAutomationError::TypeMismatchMessage());
}

bool TAutomationValue::ToBoolean() const
{
    switch (ValueKind()) {
    case Kind::Empty:
        return false;
    case Kind::Text: {
        const QString text = std::get<QString>(fValue).trimmed();
        // The words are checked before the number, so "FALSE" is false and " -1 " is true; text
        // like "yes" raises.
        if (text.compare("true"_L1, Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare("false"_L1, Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (ok)
            return number != 0;
        break;
    }
    case Kind::Integer:
        return std::get<qint64>(fValue) != 0;
    case Kind::Boolean:
        return std::get<bool>(fValue);
    case Kind::Object:
        break;
    }
    throw EAutomationError(EAutomationError::TypeMismatchMessage());
}

TAutomationObjectPtr TAutomationValue::ToObject() const
{
    switch (ValueKind()) {
    case Kind::Empty:
        return nullptr;
    case Kind::Object:
        return std::get<TAutomationObjectPtr>(fValue);
    default:
        break;
    }
    throw EAutomationError(EAutomationError::TypeMismatchMessage());
}

IAutomationObject &TAutomationValue::Target(const QString &member) const
{
    // An empty value fails here too, with a message naming the member rather than a type mismatch.
    if (ValueKind() != Kind::Object)
        throw EAutomationError(EAutomationError::ObjectRequiredMessage(member));
    // The stored pointer is never null: the constructor stores an object only when the pointer is
    // set, so a null one makes an empty value that fails above.
    return *std::get<TAutomationObjectPtr>(fValue);
}

TAutomationValue TAutomationValue::Get(const QString &name) const
{
    return Target(name).GetProperty(name);
}

void TAutomationValue::Set(const QString &name, const TAutomationValue &value) const
{
    Target(name).SetProperty(name, value);
}

TAutomationValue TAutomationValue::Call(const QString &name, const TAutomationArgs &args) const
{
    return Target(name).Invoke(name, args);
}
