#pragma once

#include "automation/AutomationValue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <utility>

// An in-process stand-in for the groupware client's object model, made of
// the objects and members the provider uses: session, account, mailbox
// folder, messages with recipients, address books with entries, fields and
// field definitions. Register CreateSession() under the session's program
// identifier; the stand-in records what the provider did with it.
//
// Find understands the two filter forms the groupware offers the provider,
// with field names in the stand-in's language (FirstNameField, ...):
//   (<first> CONTAINS "p*") OR (<last> CONTAINS "p*")  a word of either name
//                                                      begins with p
//   (<email> MATCHES "a")                              the entry's address is a
// Letter case is ignored. Any other filter, or an unknown field name, makes
// Find fail, as the client rejects a filter it cannot read.
namespace GroupWareStandIn {

struct Field
{
    qint32 Id;
    QString Name;
    QString Value;
};

struct Entry
{
    QString DisplayName;
    QString EmailAddress;
    QList<Field> Fields;
    qint64 ObjType = 1;
};

struct Book
{
    QString Name;
    qint64 ObjType = 1;
    QList<Entry> Entries;
    QList<std::pair<qint32, QString>> FieldDefinitions;
    bool FindFails = false;
};

struct Message
{
    QString MessageClass;
    QString Subject;
    QString BodyText;
    QStringList Recipients;
    bool Resolved = false;
    bool Sent = false;
    bool Deleted = false;
};

class Model
{
public:
    // The client's setup.
    qint64 MajorVersion = 8;
    bool LoginGivesAccount = true;
    QString FirstNameField = QStringLiteral("First Name");
    QString LastNameField = QStringLiteral("Last Name");
    QString EMailField = QStringLiteral("E-Mail Address");
    QList<Book> Books; // the account's address books, in order
    Book SystemBook;
    // A member of the message ("Add" of its recipients, "Resolve", "Send",
    // "Delete", or "Messages.Add" of the folder) that fails.
    QStringList FailingSteps;

    // What the provider did.
    int Sessions = 0;
    int Logins = 0;
    int Quits = 0;
    QStringList Filters;
    QList<std::shared_ptr<Message>> Messages;

    // A new session object, as the factory of the program identifier.
    TAutomationObjectPtr CreateSession();
};

// The given phone fields under their identifiers and English names.
Entry Person(const QString &firstName, const QString &lastName, const QList<Field> &phones = {});

} // namespace GroupWareStandIn
