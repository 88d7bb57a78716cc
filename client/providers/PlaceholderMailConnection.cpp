#include "providers/PlaceholderMailConnection.h"

#include "common/Exception.h"
#include "common/Pagora.h"

TPlaceholderMailConnection::TPlaceholderMailConnection(quint8 connectionType,
                                                       const QString &connectionName)
    : fConnectionType(connectionType), fConnectionName(connectionName)
{
}

void TPlaceholderMailConnection::Free() {}

void TPlaceholderMailConnection::Connect()
{
    throw Exception(
        Pagora::tr("The %1 provider is not available in this version of Pagora.").arg(fConnectionName));
}

void TPlaceholderMailConnection::CloseSession() {}

QList<TContact> TPlaceholderMailConnection::SearchInAddressBooks(const QString &, const QStringList &)
{
    return {};
}

bool TPlaceholderMailConnection::SendEmail(const QString &, const QString &, const QString &)
{
    return false;
}

QList<TAddressBook> TPlaceholderMailConnection::GetAddressBookList() { return {}; }

bool TPlaceholderMailConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &,
                                                             const QString &)
{
    return false;
}

QList<TContact> TPlaceholderMailConnection::GetContactsFromAddressBook(const QString &)
{
    return {};
}

QList<TFieldDefinition> TPlaceholderMailConnection::GetFieldDefinitions(const TAddressBook &)
{
    return {};
}
