/*
 * Declares the Google sign-in window; by default its endpoints come from the settings, and the
 * proxy is passed through to the sign-in.
 */
#pragma once

#include "providers/google/GoogleEndpoints.h"
#include "providers/oauth/HttpClient.h"
#include "providers/oauth/ui/OAuthAuthorizeForm.h"

// The sign-in window for Google Services (Gmail).
class TGoogleSignInForm : public TOAuthAuthorizeForm
{
    Q_OBJECT

public:
    TGoogleSignInForm(QWidget *owner, const THttpProxy &proxy,
                      const TGoogleEndpoints &endpoints = TGoogleEndpoints::FromSettings());
};
