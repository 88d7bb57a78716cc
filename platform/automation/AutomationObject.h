#pragma once

#include "automation/AutomationValue.h"

#include <QString>

// An object reached by late binding: members are named at the call, as in
// COM automation. Names compare without regard to letter case. A member that
// does not exist raises EAutomationError; so does a member that fails, with
// its own message.
//
// Arguments go by value; a member that hands back more than one value
// returns an object that carries them.
//
// Objects are shared (TAutomationObjectPtr): whoever holds a value with the
// object keeps it alive. Like the providers that use them, objects are used
// by one thread at a time and need no locks of their own.
class IAutomationObject
{
public:
    virtual ~IAutomationObject() = default;

    // Reads a property. As in automation, a method that takes no arguments
    // can be read like a property.
    virtual TAutomationValue GetProperty(const QString &name) = 0;
    virtual void SetProperty(const QString &name, const TAutomationValue &value) = 0;
    // Calls a method; missing trailing arguments arrive as fewer elements.
    // A property can be called like a method without arguments.
    virtual TAutomationValue Invoke(const QString &name, const TAutomationArgs &args) = 0;

protected:
    IAutomationObject() = default;
    IAutomationObject(const IAutomationObject &) = delete;
    IAutomationObject &operator=(const IAutomationObject &) = delete;
};
