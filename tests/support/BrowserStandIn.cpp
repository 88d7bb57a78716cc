/*
 * While alive, registers itself as the handler of every http and https address, recording each
 * and, when Play is set, running PlayBrowser on it.
 */
#include "support/BrowserStandIn.h"

#include "support/FakeGoogleServer.h"

#include <QDesktopServices>

using namespace Qt::Literals::StringLiterals;

BrowserStandIn::BrowserStandIn()
{
    QDesktopServices::setUrlHandler(u"http"_s, this, "open");
    QDesktopServices::setUrlHandler(u"https"_s, this, "open");
}

BrowserStandIn::~BrowserStandIn()
{
    // Unregistering here leaves no handler pointing at a destroyed object.
    QDesktopServices::unsetUrlHandler(u"http"_s);
    QDesktopServices::unsetUrlHandler(u"https"_s);
}

void BrowserStandIn::open(const QUrl &url)
{
    // LastStatus keeps only the result of the most recently played address.
    Opened.append(url.toString(QUrl::FullyEncoded));
    if (Play)
        LastStatus = PlayBrowser(url.toString(QUrl::FullyEncoded));
}
