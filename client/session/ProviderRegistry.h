#pragma once

#include "common/ProviderCode.h"
#include "providers/MailConnection.h"
#include "session/ProviderCheck.h"
#include "settings/ProviderFields.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TProviderCapabilities
{
    bool HasAddressBooks = false;
    bool NeedsSignIn = false;
    bool SearchesByEMail = false;
    // The address book window offers the provider's whole books as recipients.
    bool BooksAsRecipients = false;

    friend bool operator==(const TProviderCapabilities &, const TProviderCapabilities &) = default;
};

// Everything the program needs to know of one provider, declared once.
struct TProviderInfo
{
    TProviderCode Code;
    QString Name;            // fixed, untranslated: the connection's name in messages
    const char *DisplayName; // the status bar's name, translated at use
    TProviderCapabilities Capabilities;
    QStringList SettingsKeys; // the stored values the provider reads
    TProviderFields Fields;   // how the settings window edits them
    std::function<TMailConnectionPtr()> Create;
    // The provider's steps of the connection check.
    std::function<TProviderCheckPtr()> Check;
    // What the user needs to use it, one line, translated at use (the
    // provider choice shows it).
    const char *Needs = nullptr;
};

// The providers the program knows, by code. Windows and the session ask it
// instead of switching on the code.
class TProviderRegistry
{
public:
    TProviderRegistry() = delete;

    static const QList<TProviderInfo> &All();
    // Null for a code no provider has.
    static const TProviderInfo *Find(int code);

    // A new connection of the provider; null for an unknown code.
    static TMailConnectionPtr Create(int code);
    // The fixed name; empty for an unknown code.
    static QString Name(int code);
    // The translated name; "Unknown email provider" for an unknown code.
    static QString DisplayName(int code);
    static TProviderCapabilities Capabilities(int code);
    // The provider's line of what it needs, translated; empty for an unknown code.
    static QString Needs(int code);
    // Why the provider cannot work on this computer (its client program is
    // missing), translated; empty when it can.
    static QString UnavailableReason(int code);

    // The provider a first start (no provider stored) offers: Gmail when the
    // Google client credentials are preset on this computer, else Microsoft
    // 365 when its registration is, else none (0).
    static int FirstStartChoice();

    // "Unknown connection type." CR LF "Please check settings or contact your
    // system administrator.", translated.
    static QString UnknownConnectionTypeMessage();
};
