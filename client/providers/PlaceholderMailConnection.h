#pragma once

#include "providers/MailConnection.h"

// Temporary stand-in for a provider that is not built yet: Connect throws an
// Exception naming the provider, every other operation returns nothing. To be
// replaced by the real provider classes, one per code.
class TPlaceholderMailConnection : public IMailConnection
{
public:
    TPlaceholderMailConnection(TProviderCode connectionType, const QString &connectionName);

    void Free() override;
    void Connect() override;
    void CloseSession() override;
    bool Connected() const override { return false; }
    TProviderCode ConnectionType() const override { return fConnectionType; }
    QString ConnectionName() const override { return fConnectionName; }

    bool SendEmail(const QString &subject, const QString &text, const QString &recipient) override;

private:
    TProviderCode fConnectionType;
    QString fConnectionName;
};
