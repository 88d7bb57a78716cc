/*
 * Builds the generic sign-in window with a Google title and a lambda that makes a new
 * TGoogleSignIn from its own copies of endpoints and proxy.
 */
#include "providers/google/ui/GoogleSignInForm.h"

#include "common/Pagora.h"
#include "providers/google/GoogleSignIn.h"

TGoogleSignInForm::TGoogleSignInForm(QWidget *owner, const THttpProxy &proxy, const TGoogleEndpoints &endpoints)
    : TOAuthAuthorizeForm(owner, Pagora::tr("Sign in to Google Services"),
                          [proxy, endpoints] { return std::make_unique<TGoogleSignIn>(endpoints, proxy); })
{
}
