/*
 * Answers for a provider code with no working implementation: Connect always throws an Exception
 * naming the provider, so the connect thread gets a readable error.
 */
#include "providers/PlaceholderMailConnection.h"

#include "common/Exception.h"
#include "common/Pagora.h"

TPlaceholderMailConnection::TPlaceholderMailConnection(TProviderCode connectionType, const QString &connectionName)
    : fConnectionType(connectionType), fConnectionName(connectionName)
{
}

void TPlaceholderMailConnection::Free() {}

void TPlaceholderMailConnection::Connect()
{
    throw Exception(Pagora::tr("The %1 provider is not available in this version of Pagora.").arg(fConnectionName));
}

void TPlaceholderMailConnection::CloseSession() {}

// Always fails without contacting anything.
bool TPlaceholderMailConnection::SendEmail(const QString &, const QString &, const QString &)
{
    return false;
}
