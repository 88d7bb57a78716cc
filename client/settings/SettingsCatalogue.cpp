/*
 * Lists every settings value with a getter and setter that work in text, so the config command can
 * read and write settings by name. BuildCatalogue assembles the descriptors through small helpers
 * that fix the per-user and per-machine flags and wrap typed getters and setters in the text
 * conversions of TApplicationSettings. All keeps that list for the rest of the run, Find looks a
 * name up in it, and Validate checks text against a descriptor's kind before its setter is called.
 */
#include "settings/SettingsCatalogue.h"

#include "settings/ApplicationSettings.h"
#include "settings/Registry.h"
#include "settings/TranslationCatalogue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using S = TApplicationSettings;
using Kind = TSettingDescriptor::Kind;

// The form the Boolean kind's parser takes back.
QString BooleanText(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

bool WriteUserRaw(const QString &name, const QString &text)
{
    return WriteRegistryString(RegistryRoot::CurrentUser, S::SettingsKey, name, text);
}

// Per-user only, with the program's getter and setter used as they are.
TSettingDescriptor Text(const QString &name, QString (*get)(), bool (*set)(const QString &), Kind kind = Kind::Text)
{
    return {name, kind, true, false, get, set};
}

TSettingDescriptor Boolean(const QString &name, bool (*get)(), bool (*set)(bool))
{
    // The parsed optional is read without a check, so the text must already have passed Validate.
    return {name, Kind::Boolean, true, false, [get] { return BooleanText(get()); },
            [set](const QString &text) { return set(*S::ParseBoolean(text)); }};
}

// Machine-only, with no setter, so nothing writes it by name through this catalogue.
TSettingDescriptor MachineText(const QString &name, QString (*get)())
{
    return {name, Kind::Text, false, true, get, nullptr};
}

QList<TSettingDescriptor> BuildCatalogue()
{
    // SMSGateway is the one entry marked both per-user and per-machine; dbPath and DialPlan write
    // their text straight into the user's value under the settings key rather than through a typed
    // setter.
    return {
        Boolean(u"AddNameToEmail"_s, &S::GetAddNameToEmail, &S::SetAddNameToEmail),
        {u"AddressBooks"_s, Kind::NameList, true, false, [] { return S::FormatNameList(S::GetAddressBooks()); },
         [](const QString &text) { return S::SetAddressBooks(S::ParseNameList(text)); }},
        MachineText(u"AppDir"_s, &S::GetAppDir),
        MachineText(u"ConfigGuide"_s, &S::GetConfigGuide),
        {u"ConnectionType"_s, Kind::ConnectionType, true, false,
         [] { return QString::number(S::GetConnectionType()); },
         [](const QString &text) { return S::SetConnectionType(text.trimmed().toInt()); }},
        Text(u"dbPath"_s, &S::GetDbPath, [](const QString &text) { return WriteUserRaw(u"dbPath"_s, text); }),
        {u"DefaultAddressBookIndex"_s, Kind::Integer, true, false,
         [] { return QString::number(S::GetDefaultAddressBookIndex()); },
         [](const QString &text) { return S::SetDefaultAddressBookIndex(text.trimmed().toInt()); }},
        Text(u"DialPlan"_s, &S::GetDialPlan, [](const QString &text) { return WriteUserRaw(u"DialPlan"_s, text); }),
        MachineText(u"DocumentsUrl"_s, &S::GetDocumentsUrl),
        Text(u"ExchangeLogin"_s, &S::GetExchangeLogin, &S::SetExchangeLogin),
        Text(u"ExchangePassword"_s, &S::GetExchangePassword, &S::SetExchangePassword, Kind::Secret),
        Text(u"ExchangeUrl"_s, &S::GetExchangeUrl, &S::SetExchangeUrl),
        Text(u"GmailLogin"_s, &S::GetGmailLogin, &S::SetGmailLogin),
        Text(u"GmailPassword"_s, &S::GetGmailPassword, &S::SetGmailPassword, Kind::Secret),
        Text(u"GmailRefreshToken"_s, &S::GetGmailRefreshToken, &S::SetGmailRefreshToken, Kind::Secret),
        MachineText(u"Guide"_s, &S::GetGuide),
        Text(u"Language"_s, &S::GetLanguage, &S::SetLanguage, Kind::Language),
        MachineText(u"Manual"_s, &S::GetManual),
        Text(u"ProxyDomain"_s, &S::GetProxyDomain, &S::SetProxyDomain),
        Boolean(u"ProxyEnable"_s, &S::GetProxyEnable, &S::SetProxyEnable),
        Text(u"ProxyLogin"_s, &S::GetProxyLogin, &S::SetProxyLogin),
        Text(u"ProxyPassword"_s, &S::GetProxyPassword, &S::SetProxyPassword, Kind::Secret),
        Text(u"ProxyPort"_s, &S::GetProxyPort, &S::SetProxyPort, Kind::Port),
        {u"SelectedContactColumns"_s, Kind::ColumnList, true, false,
         [] { return S::FormatColumnList(S::GetSelectedContactColumns()); },
         [](const QString &text) { return S::SetSelectedContactColumns(S::ParseColumnList(text)); }},
        {u"SelectedGroupColumns"_s, Kind::ColumnList, true, false,
         [] { return S::FormatColumnList(S::GetSelectedGroupColumns()); },
         [](const QString &text) { return S::SetSelectedGroupColumns(S::ParseColumnList(text)); }},
        {u"SMSGateway"_s, Kind::Text, true, true, &S::GetSMSGateway, &S::SetSMSGateway},
        Text(u"SMTPDomain"_s, &S::GetSMTPDomain, &S::SetSMTPDomain),
        Text(u"SMTPLogin"_s, &S::GetSMTPLogin, &S::SetSMTPLogin),
        Text(u"SMTPPassword"_s, &S::GetSMTPPassword, &S::SetSMTPPassword, Kind::Secret),
        Text(u"SMTPPort"_s, &S::GetSMTPPort, &S::SetSMTPPort, Kind::Port),
        Boolean(u"SMTPUseSSL"_s, &S::GetSMTPUseSSL, &S::SetSMTPUseSSL),
    };
}

} // namespace

const QList<TSettingDescriptor> &TSettingsCatalogue::All()
{
    // Built on the first call; C++ runs this initialization once even across threads, and the
    // reference stays valid until exit.
    static const QList<TSettingDescriptor> catalogue = BuildCatalogue();
    return catalogue;
}

const TSettingDescriptor *TSettingsCatalogue::Find(const QString &name)
{
    // Linear scan: the first name that matches regardless of case wins, and the pointer points
    // into the list from All.
    for (const TSettingDescriptor &setting : All())
        if (setting.name.compare(name, Qt::CaseInsensitive) == 0)
            return &setting;
    return nullptr;
}

QString TSettingsCatalogue::Validate(const TSettingDescriptor &setting, const QString &text)
{
    bool ok = false;
    switch (setting.kind) {
    case Kind::Text:
    case Kind::Secret:
    case Kind::NameList:
        // These kinds accept any text.
        return {};
    case Kind::Boolean:
        return S::ParseBoolean(text) ? QString() : Pagora::tr("expected True or False");
    case Kind::Integer:
        // Surrounding spaces are trimmed, so " 12 " passes and "1.5" fails.
        text.trimmed().toInt(&ok);
        return ok ? QString() : Pagora::tr("expected a whole number");
    case Kind::ConnectionType: {
        const int type = text.trimmed().toInt(&ok);
        // Only 0 to 4 pass: "4" is accepted, "7" is not.
        return ok && type >= 0 && type <= 4
                   ? QString()
                   : Pagora::tr("expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange) or 0 (automatic)");
    }
    case Kind::Port: {
        const int port = text.trimmed().toInt(&ok);
        // The emptiness test uses the untrimmed text, so "" passes, while "  " and "0" fail.
        return text.isEmpty() || (ok && port >= 1 && port <= 65535)
                   ? QString()
                   : Pagora::tr("expected a port number from 1 to 65535");
    }
    case Kind::Language:
        // Trimmed and lowercased first, so " DE " is checked as "de" against the catalogue's
        // languages.
        return TTranslationCatalogue::Languages().contains(text.trimmed().toLower())
                   ? QString()
                   : Pagora::tr("expected en, de or fr");
    case Kind::ColumnList: {
        QStringList pieces = text.split(u';');
        // Each entry must end in ";": "True;False;" splits into True, False and an empty last
        // piece, so it is terminated; "True;False" and an empty text are not.
        const bool terminated = pieces.size() > 1 && pieces.last().isEmpty();
        // The last piece is either the empty terminator or an unterminated tail, and is never
        // parsed as an entry.
        pieces.removeLast();
        for (const QString &piece : pieces)
            if (!S::ParseBoolean(piece))
                return Pagora::tr("expected True or False entries, each followed by \";\"");
        return terminated ? QString() : Pagora::tr("expected True or False entries, each followed by \";\"");
    }
    }
    // Reached only for a value outside the enum.
    return {};
}
