#include "settings/SettingsValidation.h"

#include "common/MailboxAddress.h"
#include "common/Pagora.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TSettingsValidation::Failure TSettingsValidation::Validate(const Input &input)
{
    if (!IsValidAddress(input.Gateway))
        return Failure::Gateway;
    if (input.Gmail &&
        (input.GmailLogin.isEmpty() || !IsValidAddress(input.GmailLogin) || input.GmailRefreshToken.isEmpty()))
        return Failure::GmailSignIn;
    if (input.Microsoft365 && (input.MicrosoftLogin.isEmpty() || !IsValidAddress(input.MicrosoftLogin) ||
                               input.MicrosoftRefreshToken.isEmpty()))
        return Failure::MicrosoftSignIn;
    if (input.HasPort && !IsValidPort(input.Port))
        return Failure::Port;
    if (!input.Sender.isEmpty() && !IsValidAddress(input.Sender))
        return Failure::Sender;
    if (input.ProxyEnabled && !IsValidPort(input.ProxyPort))
        return Failure::ProxyPort;
    return Failure::None;
}

QString TSettingsValidation::Message(Failure failure)
{
    switch (failure) {
    case Failure::Gateway:
        return Pagora::tr("The gateway address is not valid.");
    case Failure::GmailSignIn:
        return Pagora::tr("Please sign in to Google Services.");
    case Failure::MicrosoftSignIn:
        return Pagora::tr("Please sign in to Microsoft 365.");
    case Failure::ProxyPort:
        return Pagora::tr("Please enter a proxy port from 1 to 65535.");
    case Failure::Port:
        return Pagora::tr("Please enter a port from 1 to 65535.");
    case Failure::Sender:
        return Pagora::tr("The sender address is not valid.");
    case Failure::None:
        break;
    }
    return {};
}

QString TSettingsValidation::Message(Failure failure, const Input &input)
{
    // The address that was refused, if the failure is about one.
    QString refused;
    if (failure == Failure::Gateway)
        refused = input.Gateway;
    else if (failure == Failure::Sender)
        refused = input.Sender;
    else if (failure == Failure::GmailSignIn && !input.GmailLogin.isEmpty())
        refused = input.GmailLogin;
    else if (failure == Failure::MicrosoftSignIn && !input.MicrosoftLogin.isEmpty())
        refused = input.MicrosoftLogin;
    if (failure == Failure::Gateway && refused.trimmed().isEmpty())
        return Pagora::tr("Please enter the gateway address, e.g. sms@gateway.example.com.");
    const QString why = refused.isEmpty() ? QString() : NotAnAddressMessage(refused);
    return why.isEmpty() ? Message(failure) : Message(failure) + u"\r\n"_s + why;
}

QString TSettingsValidation::GatewayMessage(const QString &gateway)
{
    Input input;
    input.Gateway = gateway;
    return Message(Failure::Gateway, input);
}

QString TSettingsValidation::AddressProblem(const QString &text)
{
    if (IsValidAddress(text))
        return {};
    // The first rule of IsValidAddress the text breaks, in words; the rules
    // themselves stay where they are.
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
    if (text.trimmed().isEmpty())
        return Pagora::tr("it is empty");
    if (std::any_of(text.begin(), text.end(), control))
        return Pagora::tr("it contains a control character (a line break or a tab)");
    const qsizetype at = text.indexOf(u'@');
    if (at < 0)
        return Pagora::tr("there is no @");
    if (text.contains(".."_L1))
        return Pagora::tr("it contains \"..\"");
    if (at == 0)
        return Pagora::tr("nothing before @");
    const QString host = text.mid(at + 1);
    if (host.trimmed().isEmpty())
        return Pagora::tr("the part after @ is missing");
    if (!IsSingleEnvelopeAddress(text))
        return Pagora::tr("it holds a blank, a bracket out of place or more than one address");
    const qsizetype dot = host.indexOf(u'.');
    if (dot < 0)
        return Pagora::tr("no dot in the part after @");
    if (dot == 0)
        return Pagora::tr("the part after @ starts with a dot");
    if (host.size() < 4 || dot > host.size() - 3)
        return Pagora::tr("the ending after the last dot is too short");
    return Pagora::tr("it contains a character a mail server does not take in an address");
}

QString TSettingsValidation::NotAnAddressMessage(const QString &text)
{
    const QString problem = AddressProblem(text);
    if (problem.isEmpty())
        return {};
    return Pagora::tr("\"%1\" is not an e-mail address: %2.").arg(text.trimmed(), problem);
}

bool TSettingsValidation::IsValidAddress(const QString &text)
{
    // The address must also be one a mail server takes as it is, or Exchange
    // would get a name to resolve instead.
    return IsLooseAddress(text) && IsSingleEnvelopeAddress(text) && IsMailboxAddress(AddressOnly(text));
}

bool TSettingsValidation::IsSingleEnvelopeAddress(const QString &text)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
    if (std::any_of(text.begin(), text.end(), control))
        return false;
    const QString trimmed = text.trimmed();
    QString address = trimmed;
    const qsizetype open = trimmed.indexOf(u'<');
    if (open >= 0) {
        // "Name <address>": one pair of brackets, closing the text.
        if (trimmed.indexOf(u'<', open + 1) >= 0 || trimmed.indexOf(u'>') != trimmed.size() - 1)
            return false;
        address = trimmed.mid(open + 1, trimmed.size() - open - 2).trimmed();
    } else if (trimmed.contains(u'>')) {
        return false;
    }
    return !address.isEmpty() && std::none_of(address.begin(), address.end(), [](QChar c) { return c.isSpace(); });
}

bool TSettingsValidation::IsLooseAddress(const QString &text)
{
    const qsizetype at = text.indexOf(u'@');
    if (at < 0 || text.contains(".."_L1))
        return false;
    const QString host = text.mid(at + 1);
    if (at == 0 || host.size() < 4)
        return false;
    // 0-based: the first dot is neither the host's first character nor one of
    // its last two.
    const qsizetype dot = host.indexOf(u'.');
    return dot >= 1 && dot <= host.size() - 3;
}

bool TSettingsValidation::IsValidPort(const QString &text)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int port = text.toInt();
    return port >= 1 && port <= 65535;
}

bool TSettingsValidation::IsPortKeyAllowed(const QString &keyText)
{
    for (const QChar c : keyText) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        if (!digit && !control)
            return false;
    }
    return true;
}
