/*
 * Signs in to a mail provider from the command line. RunSigninCommand strips the two flags, picks
 * the Google or Microsoft flow from the one word left, and passes it to the browser or device-code
 * runner. Both runners end in StoreAccount, which writes the login and refresh token to the
 * service's settings keys in one batch. The exit codes are kDone, kFailed and kUsage.
 */
#include "app/SigninCommand.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "providers/google/GoogleSignIn.h"
#include "providers/microsoft/MicrosoftDeviceCodeSignIn.h"
#include "providers/microsoft/MicrosoftOAuth.h"
#include "providers/microsoft/MicrosoftSignIn.h"
#include "settings/SettingsBatch.h"

#include <QProcess>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli signin google [--no-browser]\n"
                      "Prints the Google sign-in address, opens it in the browser (unless --no-browser) and\n"
                      "waits up to 5 minutes for the sign-in; then stores the account for the Gmail provider.") +
           u'\n' +
           Pagora::tr("       pagora-cli signin microsoft [--no-browser | --device-code]\n"
                      "The same for the Microsoft 365 provider; with --device-code the sign-in happens on\n"
                      "another device with the code shown here.");
}

// The account's settings keys of each service.
struct TAccountKeys
{
    TSettingKey Login;
    TSettingKey RefreshToken;
};

// A failed result prints its error and stores nothing; both keys go into one batch, so a failed
// Commit reports that nothing usable was stored.
int StoreAccount(const TSignInResult &result, const TAccountKeys &keys, QTextStream &out, QTextStream &err)
{
    if (!result.Ok) {
        err << result.Error << Qt::endl;
        return kFailed;
    }
    TSettingsBatch batch;
    batch.SetText(keys.Login, result.Email);
    batch.SetText(keys.RefreshToken, result.RefreshToken);
    if (!batch.Commit()) {
        err << Pagora::tr("The sign-in succeeded but the account could not be stored in the settings.") << Qt::endl;
        return kFailed;
    }
    out << Pagora::tr("Signed in as %1.").arg(result.Email) << Qt::endl;
    return kDone;
}

int RunBrowserSignIn(TBrowserSignIn &signIn, const TAccountKeys &keys, bool noBrowser, QTextStream &out,
                     QTextStream &err, const TBrowserOpener &openBrowser, int timeoutMs)
{
    // The address is printed before the browser opens, so that it is on the
    // first line whatever the browser says.
    bool started = false;
    try {
        // The callback prints the address and returns whether a browser was opened; with
        // --no-browser it returns true, so no "could not open" message follows.
        started = signIn.Start([&](const QString &url) {
            out << url << Qt::endl;
            if (noBrowser)
                return true;
            // Without an opener the browser counts as not opened.
            return openBrowser ? openBrowser(url) : false;
        });
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return kFailed;
    }
    // Not fatal: the user can open the printed address by hand while the wait goes on.
    if (!started)
        err << Pagora::tr("Pagora could not open your browser. Please open the address above in a browser.")
            << Qt::endl;
    err << Pagora::tr("Waiting for you to sign in in your browser…") << Qt::endl;

    // An empty result means the wait ran out; the sign-in is cancelled before reporting.
    const std::optional<TSignInResult> result = signIn.Wait(timeoutMs);
    if (!result) {
        signIn.Cancel();
        // Minutes are rounded up: 300000 ms gives (300000 + 59999) / 60000 = 5, and 90000 ms gives
        // 2.
        err << Pagora::tr("No sign-in within %1 minutes.").arg(QString::number((timeoutMs + 59999) / 60000))
            << Qt::endl;
        return kFailed;
    }
    return StoreAccount(*result, keys, out, err);
}

int RunDeviceCodeSignIn(const TAccountKeys &keys, QTextStream &out, QTextStream &err)
{
    TMicrosoftDeviceCodeSignIn signIn(TMicrosoftEndpoints::FromSettings(), THttpProxy::FromSettings());
    TSignInResult result;
    try {
        // The callback prints the code's instruction; any exception from the service ends with
        // kFailed.
        result = signIn.Run([&](const TDeviceCode &code) {
            // The service's own instruction is in the user's language; ours
            // stands in when it sends none.
            out << (code.Message.isEmpty() ? Pagora::tr("To sign in, open %1 on any device and enter the code %2.")
                                                 .arg(code.VerificationUri, code.UserCode)
                                           : code.Message)
                << Qt::endl;
            err << Pagora::tr("Waiting for you to sign in on the other device…") << Qt::endl;
        });
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return kFailed;
    }
    return StoreAccount(result, keys, out, err);
}

} // namespace

bool OpenDesktopBrowser(const QString &url)
{
    // True only tells that xdg-open started, not that a browser showed the page.
    return QProcess::startDetached(u"xdg-open"_s, {url});
}

int RunSigninCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                     const TBrowserOpener &openBrowser, int timeoutMs)
{
    QStringList rest = arguments;
    // The flags are removed wherever they stand, and repeats count once.
    const bool noBrowser = rest.removeAll(u"--no-browser"_s) > 0;
    const bool deviceCode = rest.removeAll(u"--device-code"_s) > 0;
    // Exactly one word must remain; Google has no device-code sign-in, so --device-code with it
    // ends in the usage text.
    if (rest == QStringList{u"google"_s} && !deviceCode) {
        TGoogleSignIn signIn(TGoogleEndpoints::FromSettings(), THttpProxy::FromSettings());
        return RunBrowserSignIn(signIn, {TSettingKey::GmailLogin, TSettingKey::GmailRefreshToken}, noBrowser, out, err,
                                openBrowser, timeoutMs);
    }
    // --device-code and --no-browser together make no sense for Microsoft and fall through to
    // usage.
    if (rest == QStringList{u"microsoft"_s} && !(deviceCode && noBrowser)) {
        const TAccountKeys keys{TSettingKey::MicrosoftLogin, TSettingKey::MicrosoftRefreshToken};
        if (deviceCode)
            return RunDeviceCodeSignIn(keys, out, err);
        TMicrosoftSignIn signIn(TMicrosoftEndpoints::FromSettings(), THttpProxy::FromSettings());
        return RunBrowserSignIn(signIn, keys, noBrowser, out, err, openBrowser, timeoutMs);
    }
    // Anything else, an empty or unknown service included, prints the usage and returns 2.
    err << Usage() << Qt::endl;
    return kUsage;
}
