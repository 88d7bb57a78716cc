#pragma once

#include <QString>

#include <stdexcept>

// The program's own error: lower layers raise it with a message the user can
// read; windows catch it and show the message, the command line prints it.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message) : std::runtime_error(message.toStdString()), fMessage(message) {}

    const QString &Message() const noexcept { return fMessage; }

    // Shown where an error's kind is printed in front of its message.
    static QString KindName() { return QStringLiteral("Exception"); }

private:
    QString fMessage;
};
