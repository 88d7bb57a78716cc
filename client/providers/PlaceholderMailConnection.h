#pragma once

#include "providers/MailConnection.h"

// Temporary stand-in for a provider that is not built yet: Connect throws an
// Exception naming the provider, every other operation returns nothing. To be
// replaced by the real provider classes, one per code.
class TPlaceholderMailConnection : public IMailConnection
{
public:
    TPlaceholderMailConnection(quint8 connectionType, const QString &connectionName);

    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return false; }
    quint8 ConnectionType() const override { return fConnectionType; }
    QString ConnectionName() const override { return fConnectionName; }

    QList<TContact> SearchInAddressBooks(const QString &searchPattern,
                                         const QStringList &AddressBooks) override;
    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;
    QList<TAddressBook> GetAddressBookList() override;
    bool SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts,
                                     const QString &email) override;
    QList<TContact> GetContactsFromAddressBook(const QString &addressBookName) override;
    QList<TFieldDefinition> GetFieldDefinitions(const TAddressBook &book) override;

private:
    quint8 fConnectionType;
    QString fConnectionName;
};
