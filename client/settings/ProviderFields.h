#pragma once

#include <QString>

// Which settings the settings window's shared provider controls edit for one
// provider: the stored value names (empty: the control is disabled and
// shows nothing), and how the controls look.
struct TProviderFields
{
    QString Login;
    QString Password;
    QString Domain;
    QString Port;
    QString UseSSL;
    QString Sender; // the sender address, where the provider lets it be chosen
    bool LoginReadOnly = false; // the signed-in address, not typed
    bool DomainIsUrl = false;   // label "URL", wide edit
    bool UsesProxy = false;
    bool SignIn = false; // the "Sign in" button
};
