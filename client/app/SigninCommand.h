#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>

// "pagora-cli signin google [--no-browser]" and "pagora-cli signin microsoft
// [--no-browser | --device-code]": the settings window's sign-in without a
// window. The consent address goes alone on the first line of `out` (so a
// script can hand it to a browser elsewhere); the desktop's browser is opened
// unless --no-browser. It waits for the browser on the loopback listener for
// at most `timeoutMs` and then stores the account's address and the refresh
// token (GmailLogin, GmailRefreshToken; MicrosoftLogin,
// MicrosoftRefreshToken) as the settings window does. With --device-code the
// service's instruction (an address and a code for another device) goes to
// `out` and the command waits until the code expires. Exit codes: 0 signed
// in; 1 refused, failed or timed out (the reason on `err`); 2 usage.
using TBrowserOpener = std::function<bool(const QString &url)>;

// The desktop's browser through xdg-open.
bool OpenDesktopBrowser(const QString &url);

int RunSigninCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                     const TBrowserOpener &openBrowser = OpenDesktopBrowser, int timeoutMs = 5 * 60 * 1000);
