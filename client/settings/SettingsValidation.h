#pragma once

#include <QString>

// The checks the settings window makes before it saves anything.
class TSettingsValidation
{
public:
    TSettingsValidation() = delete;

    enum class Failure {
        None,
        Gateway,         // "The gateway address is not valid."
        GmailSignIn,     // "Please sign in to Google Services."
        MicrosoftSignIn, // "Please sign in to Microsoft 365."
        ProxyPort,       // "Please enter a proxy port from 1 to 65535."
        Port,            // "Please enter a port from 1 to 65535."
        Sender,          // "The sender address is not valid."
    };

    struct Input
    {
        QString Gateway;
        bool Gmail = false; // Gmail is the chosen provider
        QString GmailLogin; // the login edit
        QString GmailRefreshToken;
        bool Microsoft365 = false; // Microsoft 365 is the chosen provider
        QString MicrosoftLogin;    // the login edit
        QString MicrosoftRefreshToken;
        bool ProxyEnabled = false;
        QString ProxyPort;
        bool HasPort = false; // the provider's port edit is in use
        QString Port;
        QString Sender; // empty: the login is the sender
    };

    // The first check that fails, in the order the window reports them.
    static Failure Validate(const Input &input);
    // The warning for a failure, translated; empty for None.
    static QString Message(Failure failure);
    // The warning with what is wrong with the value typed: a refused address
    // names its fault.
    static QString Message(Failure failure, const Input &input);
    // "The gateway address is not valid." and why `gateway` is refused.
    static QString GatewayMessage(const QString &gateway);

    // The loose address check of the gateway address and the Gmail login: a
    // name, "@", a host with a dot that neither starts the host nor is one of
    // its last two characters, and no "..". A display name in front
    // ("Gateway <sms@example.com>") passes, as stored settings may hold one;
    // the address itself must pass IsMailboxAddress.
    // The address is also the mail's envelope recipient, so it must hold no
    // control character and exactly one address without blanks: a stored
    // value can never end the SMTP command or add to it.
    static bool IsValidAddress(const QString &text);
    // Why IsValidAddress refuses `text`, translated ("nothing before @", "no
    // dot in the part after @", ...); empty when it passes.
    static QString AddressProblem(const QString &text);
    // "\"TEXT\" is not an e-mail address: PROBLEM."; empty when it passes.
    static QString NotAnAddressMessage(const QString &text);
    // A TCP port: decimal digits only, 1 to 65535.
    static bool IsValidPort(const QString &text);
    // Whether a key typed into a port edit may reach it: digits, and keys that
    // type no visible character (Backspace, the clipboard shortcuts, Enter,
    // Tab, arrows). `keyText` is the text the key would type.
    static bool IsPortKeyAllowed(const QString &keyText);

private:
    static bool IsLooseAddress(const QString &text);
    static bool IsSingleEnvelopeAddress(const QString &text);
};
