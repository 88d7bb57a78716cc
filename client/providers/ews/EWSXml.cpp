/*
 * Parses and reads Exchange answers with pugixml. TEWSAnswer parses the body once in its
 * constructor and keeps the bytes; a blank body is never parsed, so its document stays null and
 * every lookup finds nothing. Lookups go through EWSXml::First, which walks the whole tree to the
 * first element with an exact name. IsError tries the response code elements by prefix and then
 * looks through a chain of places for the server's message.
 */
#include "providers/ews/EWSXml.h"

#include "common/Pagora.h"
#include "providers/ServerAnswer.h"

#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace EWSXml {

pugi::xml_node First(const pugi::xml_node &node, const char *name)
{
    // Walk stops as soon as the visitor returns false, so the search ends at the first match.
    pugi::xml_node found;
    Walk(node, [&](const pugi::xml_node &element) {
        if (NameIs(element.name(), name)) {
            found = element;
            return false;
        }
        return true;
    });
    return found;
}

QString ToQString(const char *text)
{
    // Most values are ASCII: measured and widened in one pass; the first
    // other byte hands the rest to the UTF-8 decoder.
    qsizetype length = 0;
    // Every byte is ORed in: the high bit ends up set only if some byte is 0x80 or above. "abc"
    // stays below it and takes the Latin-1 path, which for ASCII gives the same result as UTF-8.
    unsigned char any = 0;
    while (text[length] != '\0') {
        any |= static_cast<unsigned char>(text[length]);
        ++length;
    }
    if (length == 0)
        return {};
    if ((any & 0x80) != 0)
        return QString::fromUtf8(text, length);
    return QString::fromLatin1(text, length);
}

QString Text(const pugi::xml_node &node, const QString &fallback)
{
    if (!node)
        return fallback;
    // An element with no text child gives an empty string, not the fallback.
    return ToQString(node.child_value());
}

QString Attribute(const pugi::xml_node &node, const char *name, const QString &fallback)
{
    if (!node)
        return fallback;
    // A missing attribute on an existing element gives an empty string, not the fallback.
    return ToQString(node.attribute(name).value());
}

} // namespace EWSXml

namespace {

bool IsBlankText(const QByteArray &text)
{
    // An empty body counts as blank, since all_of holds over an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    });
}

// The element's text without surrounding white space.
QByteArray TrimmedText(const pugi::xml_node &node)
{
    return QByteArray(node.text().get()).trimmed();
}

// The first element whose name without its prefix is `localName`, whatever
// the prefix (persona answers carry their messages unprefixed).
pugi::xml_node FirstByLocalName(const pugi::xml_node &node, const char *localName)
{
    pugi::xml_node found;
    // Strips any prefix, so "m:MessageText" and "MessageText" both match "MessageText".
    EWSXml::Walk(node, [&](const pugi::xml_node &element) {
        const char *name = element.name();
        const char *colon = std::strchr(name, ':');
        if (EWSXml::NameIs(colon != nullptr ? colon + 1 : name, localName)) {
            found = element;
            return false;
        }
        return true;
    });
    return found;
}

bool IsOneOf(const QByteArray &code, std::initializer_list<const char *> accepted)
{
    // Compares the code, ignoring case, against each accepted name in turn.
    return std::any_of(accepted.begin(), accepted.end(),
                       [&](const char *name) { return EWSXml::EqualsIgnoringCase(code.constData(), name); });
}

// The document's text, element by element, until there is more than a
// quote can hold.
QByteArray DocumentText(const pugi::xml_node &root)
{
    QByteArray text;
    // A non-recursive pre-order walk: go down to the first child, otherwise climb until a sibling
    // exists, and stop on returning to root. The size is checked before each node, so the last
    // piece may go past the limit.
    for (pugi::xml_node node = root.first_child(); node && text.size() < TServerAnswer::MaxQuoted * 8;) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += QByteArray(node.value()) + ' ';
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling())
            node = node.parent();
        node = node && node != root ? node.next_sibling() : pugi::xml_node();
    }
    return text;
}

} // namespace

TEWSAnswer::TEWSAnswer(QByteArray body) : fBody(std::move(body))
{
    fBlank = IsBlankText(fBody);
    if (fBlank)
        return;
    fDocument = std::make_unique<pugi::xml_document>();
    // The body is read as UTF-8 whatever its XML declaration says.
    const pugi::xml_parse_result result = fDocument->load_buffer(fBody.constData(), static_cast<size_t>(fBody.size()),
                                                                 pugi::parse_default, pugi::encoding_utf8);
    // A parse that succeeds but has no root element, such as a body holding only a comment, is
    // rejected too.
    if (!result || !fDocument->document_element()) {
        const QString reason = result ? u"No document element found"_s : QString::fromLatin1(result.description());
        throw EEWSAnswerError(Pagora::tr("The Exchange server's answer is not valid XML: %1 (at byte %2).")
                                  .arg(reason)
                                  .arg(static_cast<qint64>(result.offset)));
    }
}

TEWSAnswer::TEWSAnswer(TEWSAnswer &&) noexcept = default;
TEWSAnswer &TEWSAnswer::operator=(TEWSAnswer &&) noexcept = default;
TEWSAnswer::~TEWSAnswer() = default;

pugi::xml_node TEWSAnswer::Document() const
{
    return fDocument ? pugi::xml_node(*fDocument) : pugi::xml_node();
}

pugi::xml_node TEWSAnswer::First(const char *name) const
{
    return fDocument ? EWSXml::First(*fDocument, name) : pugi::xml_node();
}

bool TEWSAnswer::IsError(QString &errorMessage) const
{
    errorMessage.clear();
    if (fBlank)
        return true;
    bool failed = true;
    // Only the first code in document order is checked, and only the m: form accepts several
    // name-resolution results as success; with no code element at all, failed stays true.
    if (const pugi::xml_node code = First("m:ResponseCode")) {
        failed = !IsOneOf(TrimmedText(code), {"NoError", "ErrorNameResolutionMultipleResults"});
    } else if (const pugi::xml_node errorCode = First("e:ResponseCode")) {
        failed = !IsOneOf(TrimmedText(errorCode), {"NoError"});
    } else if (const pugi::xml_node plainCode = First("ResponseCode")) {
        failed = !IsOneOf(TrimmedText(plainCode), {"NoError"});
    }
    if (!failed)
        return false;
    // A fault may carry a whole page: only the start of its text is quoted.
    errorMessage = TServerAnswer::QuoteText(EWSXml::Text(FirstByLocalName(Document(), "MessageText")));
    if (errorMessage.isEmpty())
        errorMessage = TServerAnswer::QuoteText(EWSXml::Text(First("t:Violation")));
    if (errorMessage.isEmpty()) {
        // The raw body is logged before its text is quoted.
        TServerAnswer::Log("EWS", 0, {}, fBody);
        errorMessage = TServerAnswer::Quote(DocumentText(*fDocument));
    }
    if (errorMessage.isEmpty())
        errorMessage = Pagora::tr("The Exchange server gave an answer without a response code.");
    return true;
}

bool TEWSAnswer::IsLastPage(int &offset) const
{
    // If there is no RootFolder, the lookup gives an empty string, so offset becomes 100 and the
    // result is false. IndexedPagingOffset="200" gives 200.
    const pugi::xml_node root = First("m:RootFolder");
    bool ok = false;
    const int value = EWSXml::Attribute(root, "IndexedPagingOffset").trimmed().toInt(&ok);
    offset = ok ? value : 100;
    return EWSXml::EqualsIgnoringCase(root.attribute("IncludesLastItemInRange").value(), "true");
}

int TEWSAnswer::MajorVersion() const
{
    // Returning 0 here, against -1 below, tells an empty answer apart from one that lacks version
    // information; " 15 " is trimmed and read as 15.
    if (fBlank)
        return 0;
    const pugi::xml_node info = First("h:ServerVersionInfo");
    if (!info || !info.attribute("MajorVersion"))
        return -1;
    bool ok = false;
    const int version = QByteArray(info.attribute("MajorVersion").value()).trimmed().toInt(&ok);
    return ok ? version : -1;
}
