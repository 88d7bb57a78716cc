#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <variant>

class IAutomationObject;
class TAutomationValue;

using TAutomationObjectPtr = std::shared_ptr<IAutomationObject>;
using TAutomationArgs = QList<TAutomationValue>;

// A value handed to or returned by an automation member: empty, text, a
// 64-bit integer, a Boolean or an object. These are the kinds of automation
// variant the program uses; a backend for the platform's automation maps
// its variants onto them.
//
// The To...() conversions follow the automation rules for these kinds and
// raise EAutomationError (type mismatch) where a value cannot be converted:
//   ToText:    empty -> "", integer -> decimal digits, Boolean -> "True"/"False"
//   ToInteger: empty -> 0, Boolean -> -1/0, text -> its decimal number
//   ToBoolean: empty -> false, integer -> not 0, text -> "True"/"False"
//              (any letter case) or a decimal number
//   ToObject:  empty -> null; an object is never converted to anything else.
//
// Get/Set/Call reach the members of the object a value holds, so chains read
// like late-bound code: account.Get(u"AddressBooks"_s).Call(u"Item"_s, {1}).
// On a value without an object they raise EAutomationError.
class TAutomationValue
{
public:
    enum class Kind { Empty, Text, Integer, Boolean, Object };

    TAutomationValue() = default;
    TAutomationValue(const QString &text) : fValue(text) {}
    TAutomationValue(int number) : fValue(qint64(number)) {}
    TAutomationValue(qint64 number) : fValue(number) {}
    TAutomationValue(bool flag) : fValue(flag) {}
    // Any object type; a null pointer makes an empty value.
    template <class T> TAutomationValue(std::shared_ptr<T> object)
    {
        if (object)
            fValue = TAutomationObjectPtr(std::move(object));
    }
    // A narrow string literal would otherwise become a Boolean.
    TAutomationValue(const char *) = delete;

    Kind ValueKind() const { return static_cast<Kind>(fValue.index()); }
    bool IsEmpty() const { return ValueKind() == Kind::Empty; }

    QString ToText() const;
    qint64 ToInteger() const;
    bool ToBoolean() const;
    TAutomationObjectPtr ToObject() const;

    // Reads a property (or calls a method without arguments) of the object.
    TAutomationValue Get(const QString &name) const;
    void Set(const QString &name, const TAutomationValue &value) const;
    TAutomationValue Call(const QString &name, const TAutomationArgs &args = {}) const;

    // Objects are equal when they are the same object.
    friend bool operator==(const TAutomationValue &, const TAutomationValue &) = default;

private:
    // The object to reach `member` on; raises when there is none.
    IAutomationObject &Target(const QString &member) const;

    // In the order of Kind.
    std::variant<std::monostate, QString, qint64, bool, TAutomationObjectPtr> fValue;
};
