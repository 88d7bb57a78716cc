/*
 * Declares each known provider once as a TProviderInfo: its code, names, capabilities, stored
 * keys, settings-window fields, and factories for its connection and its check. Every lookup by
 * integer code goes through Find, a linear search of that fixed list, which is built on first use.
 * An unknown code gives null, empty or generic text rather than an error. UnavailableReason and
 * FirstStartChoice read stored settings on each call, so their answers follow the current
 * configuration.
 */
#include "session/ProviderRegistry.h"

#include "common/Pagora.h"
#include "providers/exchange/ExchangeEWSConnection.h"
#include "providers/gmail/GMailConnection.h"
#include "providers/google/GoogleEndpoints.h"
#include "providers/groupwise/GroupWiseConnection.h"
#include "providers/microsoft/MicrosoftConnection.h"
#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/smtp/SMTPConnection.h"
#include "session/ExchangeCheck.h"
#include "session/GmailCheck.h"
#include "session/GroupWiseCheck.h"
#include "session/MicrosoftCheck.h"
#include "session/SMTPCheck.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Appended to the keys of each provider that can go through the proxy; GroupWise reads none of
// them.
const QStringList kProxyKeys = {u"ProxyEnable"_s, u"ProxyDomain"_s, u"ProxyPort"_s, u"ProxyLogin"_s,
                                u"ProxyPassword"_s};

// The arguments are positional and easy to swap: address books, sign-in, then search by e-mail.
// BooksAsRecipients stays false unless it is set afterwards, as GroupWise does.
TProviderCapabilities Capabilities(bool hasAddressBooks, bool needsSignIn, bool searchesByEMail)
{
    TProviderCapabilities capabilities;
    capabilities.HasAddressBooks = hasAddressBooks;
    capabilities.NeedsSignIn = needsSignIn;
    capabilities.SearchesByEMail = searchesByEMail;
    return capabilities;
}

TProviderInfo GroupWise()
{
    // Everything comes from the groupware client: no settings, no proxy.
    TProviderInfo info{TProviderCode::GroupWise,
                       u"GroupWise"_s,
                       QT_TRANSLATE_NOOP("Pagora", "GroupWise"),
                       Capabilities(true, false, true),
                       {},
                       {},
                       [] { return std::make_shared<TGroupWiseConnection>(); },
                       [] { return std::make_unique<TGroupWiseCheck>(); }};
    // Only GroupWise sets this, so only its address book window offers whole books.
    info.Capabilities.BooksAsRecipients = true;
    // QT_TRANSLATE_NOOP only marks the text for translation; Needs() translates it at each call.
    info.Needs = QT_TRANSLATE_NOOP("Pagora", "the GroupWise client program installed on this computer");
    return info;
}

TProviderInfo Gmail()
{
    // The initializer is positional: code, fixed name, display name, capabilities, settings keys,
    // fields, connection factory, check factory. Needs and the fields are filled in after it.
    TProviderInfo info{TProviderCode::Gmail,
                       u"GMail"_s,
                       QT_TRANSLATE_NOOP("Pagora", "GMail"),
                       Capabilities(true, true, true),
                       QStringList{u"GmailLogin"_s, u"GmailPassword"_s, u"GmailRefreshToken"_s} + kProxyKeys,
                       {},
                       [] { return std::make_shared<TGMailConnection>(); },
                       [] { return std::make_unique<TGmailCheck>(); }};
    info.Needs = QT_TRANSLATE_NOOP("Pagora", "a Google account; an administrator must register Pagora first");
    info.Fields.Login = u"GmailLogin"_s;
    info.Fields.Password = u"GmailPassword"_s;
    // Together with SignIn, the login is shown but not typed in.
    info.Fields.LoginReadOnly = true;
    info.Fields.UsesProxy = true;
    info.Fields.SignIn = true;
    return info;
}

TProviderInfo SMTP()
{
    TProviderInfo info{TProviderCode::SMTP,
                       u"SMTP"_s,
                       QT_TRANSLATE_NOOP("Pagora", "SMTP"),
                       Capabilities(false, false, false),
                       QStringList{u"SMTPLogin"_s, u"SMTPPassword"_s, u"SMTPDomain"_s, u"SMTPPort"_s, u"SMTPUseSSL"_s,
                                   u"SMTPSender"_s} +
                           kProxyKeys,
                       {},
                       [] { return std::make_shared<TSMTPConnection>(); },
                       [] { return std::make_unique<TSMTPCheck>(); }};
    info.Needs = QT_TRANSLATE_NOOP("Pagora", "your organisation's SMTP server");
    info.Fields.Login = u"SMTPLogin"_s;
    info.Fields.Password = u"SMTPPassword"_s;
    info.Fields.Domain = u"SMTPDomain"_s;
    info.Fields.Port = u"SMTPPort"_s;
    info.Fields.UseSSL = u"SMTPUseSSL"_s;
    info.Fields.Sender = u"SMTPSender"_s;
    info.Fields.UsesProxy = true;
    return info;
}

TProviderInfo Exchange()
{
    TProviderInfo info{TProviderCode::Exchange,
                       u"Exchange"_s,
                       QT_TRANSLATE_NOOP("Pagora", "Exchange"),
                       Capabilities(true, false, false),
                       QStringList{u"ExchangeLogin"_s, u"ExchangePassword"_s, u"ExchangeUrl"_s} + kProxyKeys,
                       {},
                       [] { return std::make_shared<TExchangeEWSConnection>(); },
                       [] { return std::make_unique<TExchangeCheck>(); }};
    info.Needs = QT_TRANSLATE_NOOP("Pagora", "your Exchange server's address and your Windows log-in");
    info.Fields.Login = u"ExchangeLogin"_s;
    info.Fields.Password = u"ExchangePassword"_s;
    // Exchange keeps its server address in the Domain field; DomainIsUrl marks it as a web address
    // rather than a host name.
    info.Fields.Domain = u"ExchangeUrl"_s;
    info.Fields.DomainIsUrl = true;
    info.Fields.UsesProxy = true;
    return info;
}

TProviderInfo Microsoft365()
{
    TProviderInfo info{TProviderCode::Microsoft365,
                       u"Microsoft 365"_s,
                       QT_TRANSLATE_NOOP("Pagora", "Microsoft 365"),
                       Capabilities(true, true, true),
                       QStringList{u"MicrosoftLogin"_s, u"MicrosoftRefreshToken"_s} + kProxyKeys,
                       {},
                       [] { return std::make_shared<TMicrosoftConnection>(); },
                       [] { return std::make_unique<TMicrosoftCheck>(); }};
    info.Needs = QT_TRANSLATE_NOOP("Pagora", "a work or school account; an administrator must register Pagora first");
    info.Fields.Login = u"MicrosoftLogin"_s;
    info.Fields.LoginReadOnly = true;
    info.Fields.UsesProxy = true;
    info.Fields.SignIn = true;
    return info;
}

} // namespace

const QList<TProviderInfo> &TProviderRegistry::All()
{
    // A function-local static, built once with thread-safe initialization. The pointers Find hands
    // out stay valid for the rest of the program. The list order is the order Find searches.
    static const QList<TProviderInfo> registry = {GroupWise(), Gmail(), SMTP(), Exchange(), Microsoft365()};
    return registry;
}

const TProviderInfo *TProviderRegistry::Find(int code)
{
    // Compared as int, so a code that matches no entry, such as -1 or a stale stored value, falls
    // through to null.
    for (const TProviderInfo &info : All())
        if (static_cast<int>(info.Code) == code)
            return &info;
    return nullptr;
}

TMailConnectionPtr TProviderRegistry::Create(int code)
{
    const TProviderInfo *info = Find(code);
    // Each call makes a fresh connection through the provider's factory; nothing is shared between
    // calls.
    return info ? info->Create() : nullptr;
}

QString TProviderRegistry::Name(int code)
{
    const TProviderInfo *info = Find(code);
    return info ? info->Name : QString();
}

QString TProviderRegistry::DisplayName(int code)
{
    const TProviderInfo *info = Find(code);
    // The name is held untranslated and translated here on each call, so it follows the current
    // language.
    return info ? Pagora::tr(info->DisplayName) : Pagora::tr("Unknown email provider");
}

TProviderCapabilities TProviderRegistry::Capabilities(int code)
{
    const TProviderInfo *info = Find(code);
    return info ? info->Capabilities : TProviderCapabilities{};
}

QString TProviderRegistry::Needs(int code)
{
    const TProviderInfo *info = Find(code);
    // A provider whose Needs is left null yields an empty string, just like an unknown code.
    return info && info->Needs ? Pagora::tr(info->Needs) : QString();
}

QString TProviderRegistry::UnavailableReason(int code)
{
    // Only the groupware provider depends on another program; the one check
    // of whether its client is there.
    if (code == static_cast<int>(TProviderCode::GroupWise) && !TApplicationSettings::IsGroupWiseInstalled())
        return Pagora::tr("GroupWise works through the GroupWise client program, which is not installed on this "
                          "computer (there is none for Linux). Choose another provider in the Settings.");
    return {};
}

int TProviderRegistry::FirstStartChoice()
{
    // Either needs an administrator first: offered only once one has acted.
    if (TGoogleEndpoints::FromSettings().HasCredentials())
        return static_cast<int>(TProviderCode::Gmail);
    if (TMicrosoftEndpoints::FromSettings().HasRegistration())
        return static_cast<int>(TProviderCode::Microsoft365);
    // 0 means no provider is offered.
    return 0;
}

QString TProviderRegistry::UnknownConnectionTypeMessage()
{
    // The two sentences are joined with CR LF, in the same layout as NoConnectionMessage.
    return Pagora::tr("Unknown connection type.") + u"\r\n"_s +
           Pagora::tr("Please check settings or contact your system administrator.");
}
