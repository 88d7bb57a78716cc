#include "settings/ExchangeUrlCompletion.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The pieces of an address that Complete looks at.
struct UrlParts
{
    QString Scheme;
    QString Host;
    QString Path;
};

// Splits like a browser's address line: a missing scheme means "http", a
// missing path "/"; user, password, port and parameters are dropped.
UrlParts SplitUrl(const QString &url)
{
    UrlParts parts;
    parts.Scheme = u"http"_s;
    // Example: "mail.example.com/ews?x=1" gives scheme http, host "mail.example.com" and path
    // "/ews".
    QString rest = url;
    const qsizetype schemeEnd = url.indexOf("://"_L1);
    if (schemeEnd >= 0) {
        parts.Scheme = url.left(schemeEnd);
        rest = url.mid(schemeEnd + 3);
    }

    QString authority = rest;
    parts.Path = u"/"_s;
    const qsizetype slash = rest.indexOf(u'/');
    if (slash >= 0) {
        authority = rest.left(slash);
        parts.Path = rest.mid(slash);
    }
    const qsizetype query = parts.Path.indexOf(u'?');
    if (query >= 0)
        parts.Path.truncate(query);

    // Everything up to the last "@" is user information, so an "@" inside a login does not end up
    // in the host.
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0)
        authority = authority.mid(at + 1);
    // A bracketed IPv6 literal: its colons are not a port. "[::1]:443" gives host "::1". A missing
    // "]" takes the rest.
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        parts.Host = close >= 0 ? authority.mid(1, close - 1) : authority.mid(1);
    } else {
        const qsizetype colon = authority.indexOf(u':');
        parts.Host = colon >= 0 ? authority.left(colon) : authority;
    }
    return parts;
}

} // namespace

TExchangeUrlCompletion::Result TExchangeUrlCompletion::Complete(const QString &previousText, const QString &text)
{
    Result result;
    result.Text = text;
    // A shorter text is a deletion and gets no completion, so Backspace can remove a completion
    // without it coming back.
    if (text.isEmpty() || text.size() < previousText.size())
        return result;

    // Only a bare host with "/" or no path at all is completed.
    const UrlParts parts = SplitUrl(text);
    // A host "http" or "https" is a scheme still being typed.
    if (parts.Host.isEmpty() || parts.Path != "/"_L1 || parts.Host.compare("http"_L1, Qt::CaseInsensitive) == 0 ||
        parts.Host.compare("https"_L1, Qt::CaseInsensitive) == 0)
        return result;

    if (parts.Host.contains(u'.') && parts.Scheme.compare("http"_L1, Qt::CaseInsensitive) == 0 &&
        !text.toLower().contains("http"_L1)) {
        result.Text = "https://"_L1 + result.Text;
        result.Changed = true;
    }

    if (result.Text.endsWith(u'/') && result.Text.compare("http://"_L1, Qt::CaseInsensitive) != 0 &&
        result.Text.compare("https://"_L1, Qt::CaseInsensitive) != 0) {
        result.SelectionStart = static_cast<int>(result.Text.size());
        result.SelectionLength = static_cast<int>(ServicePath.size());
        result.Text += ServicePath;
        result.Changed = true;
    }
    return result;
}
