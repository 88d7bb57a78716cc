/*
 * Maps a provider code from the settings to a connection object. SMTP gets its own class, the
 * other three known codes get a TPlaceholderMailConnection carrying the code and display name, and
 * any other code yields nullptr.
 */
#include "providers/MailConnectionFactory.h"

#include "providers/PlaceholderMailConnection.h"
#include "providers/smtp/SMTPConnection.h"
#include "settings/ApplicationSettings.h"
#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

TMailConnectionPtr CreateMailConnection(int connectionType)
{
    switch (connectionType) {
    case TApplicationSettings::ConnectionSMTP:
        return std::make_shared<TSMTPConnection>();
    case TApplicationSettings::ConnectionGroupWise:
    case TApplicationSettings::ConnectionGmail:
    case TApplicationSettings::ConnectionExchange:
        // The providers are not built yet; each code gets its stand-in.
        return std::make_shared<TPlaceholderMailConnection>(
            static_cast<quint8>(connectionType), MailConnectionName(connectionType));
    default:
        // For example, code 0 or 5 read from the settings ends here, and the caller then shows
        // UnknownConnectionTypeMessage().
        return nullptr;
    }
}

TMailConnectionPtr CreateMailConnection()
{
    return CreateMailConnection(TApplicationSettings::GetConnectionType());
}

QString UnknownConnectionTypeMessage()
{
    // CR LF joins the two translated sentences into one message text.
    return Pagora::tr("Unknown connection type.") + u"\r\n"_s
         + Pagora::tr("Please check settings or contact your system administrator.");
}
