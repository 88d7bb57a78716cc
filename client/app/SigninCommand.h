#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>

// "pagora-cli signin google [--no-browser]": the settings window's Google
// sign-in without a window. The consent address goes alone on the first
// line of `out` (so a script can hand it to a browser elsewhere); the
// desktop's browser is opened unless --no-browser. It waits for the browser
// on the loopback listener for at most `timeoutMs` and then stores the
// account's address and the refresh token (GmailLogin, GmailRefreshToken) as
// the settings window does. Exit codes: 0 signed in; 1 refused, failed or
// timed out (the reason on `err`); 2 usage.
using TBrowserOpener = std::function<bool(const QString &url)>;

// The desktop's browser through xdg-open.
bool OpenDesktopBrowser(const QString &url);

int RunSigninCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                     const TBrowserOpener &openBrowser = OpenDesktopBrowser, int timeoutMs = 5 * 60 * 1000);
