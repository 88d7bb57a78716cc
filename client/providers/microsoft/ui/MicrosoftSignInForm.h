#pragma once

#include "providers/microsoft/MicrosoftEndpoints.h"
#include "providers/oauth/HttpClient.h"
#include "providers/oauth/ui/OAuthAuthorizeForm.h"

// The sign-in window for Microsoft 365.
class TMicrosoftSignInForm : public TOAuthAuthorizeForm
{
    Q_OBJECT

public:
    TMicrosoftSignInForm(QWidget *owner, const THttpProxy &proxy,
                         const TMicrosoftEndpoints &endpoints = TMicrosoftEndpoints::FromSettings());
};
