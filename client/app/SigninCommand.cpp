#include "app/SigninCommand.h"

#include "common/Exception.h"
#include "common/Pagora.h"
#include "providers/google/GoogleSignIn.h"
#include "settings/SettingsBatch.h"

#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli signin google [--no-browser]\n"
                      "Prints the Google sign-in address, opens it in the browser (unless --no-browser) and\n"
                      "waits up to 5 minutes for the sign-in; then stores the account for the Gmail provider.");
}

} // namespace

bool OpenDesktopBrowser(const QString &url)
{
    return QProcess::startDetached(u"xdg-open"_s, {url});
}

int RunSigninCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                     const TBrowserOpener &openBrowser, int timeoutMs)
{
    QStringList rest = arguments;
    const bool noBrowser = rest.removeAll(u"--no-browser"_s) > 0;
    if (rest != QStringList{u"google"_s}) {
        err << Usage() << Qt::endl;
        return kUsage;
    }

    TGoogleSignIn signIn(TGoogleEndpoints::FromSettings(), THttpProxy::FromSettings());
    // The address is printed before the browser opens, so that it is on the
    // first line whatever the browser says.
    bool started = false;
    try {
        started = signIn.Start([&](const QString &url) {
            out << url << Qt::endl;
            if (noBrowser)
                return true;
            return openBrowser ? openBrowser(url) : false;
        });
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return kFailed;
    }
    if (!started)
        err << Pagora::tr("Pagora could not open your browser. Please open the address above in a browser.")
            << Qt::endl;
    err << Pagora::tr("Waiting for you to sign in in your browser…") << Qt::endl;

    const std::optional<TGoogleSignInResult> result = signIn.Wait(timeoutMs);
    if (!result) {
        signIn.Cancel();
        err << Pagora::tr("No sign-in within %1 minutes.").arg(QString::number((timeoutMs + 59999) / 60000))
            << Qt::endl;
        return kFailed;
    }
    if (!result->Ok) {
        err << result->Error << Qt::endl;
        return kFailed;
    }
    TSettingsBatch batch;
    batch.SetText(TSettingKey::GmailLogin, result->Email);
    batch.SetText(TSettingKey::GmailRefreshToken, result->RefreshToken);
    if (!batch.Commit()) {
        err << Pagora::tr("The sign-in succeeded but the account could not be stored in the settings.") << Qt::endl;
        return kFailed;
    }
    out << Pagora::tr("Signed in as %1.").arg(result->Email) << Qt::endl;
    return kDone;
}
