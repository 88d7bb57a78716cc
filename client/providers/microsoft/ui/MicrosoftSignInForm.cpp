#include "providers/microsoft/ui/MicrosoftSignInForm.h"

#include "common/Pagora.h"
#include "providers/microsoft/MicrosoftSignIn.h"

TMicrosoftSignInForm::TMicrosoftSignInForm(QWidget *owner, const THttpProxy &proxy,
                                           const TMicrosoftEndpoints &endpoints)
    : TOAuthAuthorizeForm(owner, Pagora::tr("Sign in to Microsoft 365"),
                          [proxy, endpoints] { return std::make_unique<TMicrosoftSignIn>(endpoints, proxy); })
{
}
