#pragma once

#include "base/Exception.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <memory>

// Reading EWS answers. Elements are found by their exact prefixed
// names ("m:ResponseCode", "t:Contact", "Persona"), as Exchange writes them;
// "the first element of a name" is the first in document order anywhere in
// the tree. Texts are UTF-8 in the document and decoded when read.

// An answer that is not XML (or is cut short): the program's own error with
// a readable message.
class EEWSAnswerError : public Exception
{
public:
    using Exception::Exception;
    static QString KindName() { return QStringLiteral("EEWSAnswerError"); }
};

namespace EWSXml {

// Whether `text` is exactly `expected` (inline: it runs for every node a
// search visits).
inline bool NameIs(const char *text, const char *expected)
{
    for (; *expected != '\0'; ++text, ++expected) {
        if (*text != *expected)
            return false;
    }
    return *text == '\0';
}
// The same with ASCII letter case ignored.
inline bool EqualsIgnoringCase(const char *text, const char *expected)
{
    for (;; ++text, ++expected) {
        char a = *text;
        char b = *expected;
        if (a != b) {
            if (a >= 'A' && a <= 'Z')
                a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z')
                b = static_cast<char>(b - 'A' + 'a');
            if (a != b)
                return false;
        }
        if (a == '\0')
            return true;
    }
}
// The first element named `name` in the subtree below `node` (not `node`
// itself), in document order; null when there is none.
pugi::xml_node First(const pugi::xml_node &node, const char *name);
// Calls `visit(element)` for every element named `name` below `node`, in
// document order, without looking inside the elements found: for the items
// of an answer ("t:Contact", "Persona", "t:ContactsFolder"), which never hold
// items of their own name. Cheaper than ForEachNamed when the items are
// large.
template <class F> void ForEachItem(const pugi::xml_node &node, const char *name, F &&visit)
{
    pugi::xml_node current = node.first_child();
    while (current && current != node) {
        if (NameIs(current.name(), name)) {
            visit(current);
        } else if (const pugi::xml_node child = current.first_child()) {
            current = child;
            continue;
        }
        pugi::xml_node next = current.next_sibling();
        while (!next) {
            current = current.parent();
            if (!current || current == node)
                return;
            next = current.next_sibling();
        }
        current = next;
    }
}
// UTF-8 text of the document as a QString (a quick path for ASCII).
QString ToQString(const char *text);
// The text of an element: its text content when it exists, otherwise
// `fallback`.
QString Text(const pugi::xml_node &node, const QString &fallback = {});
// The value of an attribute of an element when the element exists,
// otherwise `fallback`.
QString Attribute(const pugi::xml_node &node, const char *name, const QString &fallback = {});
// Calls `visit(element)` for every node below `node` (not `node` itself) in
// document order until it returns false; pugixml walks the tree itself (no
// recursion, so any depth is fine), one call per node.
template <class F> void Walk(const pugi::xml_node &node, F &&visit)
{
    struct TWalker final : pugi::xml_tree_walker
    {
        explicit TWalker(F &function) : fFunction(function) {}
        bool for_each(pugi::xml_node &current) override
        {
            return fFunction(static_cast<const pugi::xml_node &>(current));
        }
        F &fFunction;
    } walker(visit);
    pugi::xml_node(node).traverse(walker);
}
// Every element named `name` below `node`, in document order.
template <class F> void ForEachNamed(const pugi::xml_node &node, const char *name, F &&visit)
{
    Walk(node, [&](const pugi::xml_node &element) {
        // Text nodes have an empty name.
        if (NameIs(element.name(), name))
            visit(element);
        return true;
    });
}

} // namespace EWSXml

// One answer of the server, parsed once and read by every caller: the error
// test, the paging test and the server version.
class TEWSAnswer
{
public:
    // Parses `body` (the UTF-8 text of the HTTP answer). A blank body (empty
    // or only white space) is not parsed: IsBlank(), and every element lookup
    // finds nothing. Throws EEWSAnswerError when the body is not XML.
    explicit TEWSAnswer(QByteArray body);
    TEWSAnswer(TEWSAnswer &&) noexcept;
    TEWSAnswer &operator=(TEWSAnswer &&) noexcept;
    ~TEWSAnswer();

    bool IsBlank() const { return fBlank; }
    const QByteArray &Body() const { return fBody; }
    // The whole answer as text.
    QString Text() const { return QString::fromUtf8(fBody); }
    // The document node (null for a blank answer).
    pugi::xml_node Document() const;
    // The first element named `name` anywhere in the answer; null when none.
    pugi::xml_node First(const char *name) const;

    // The error test: true when the answer reports a failure,
    // with the server's message (empty for a blank answer). A name
    // resolution with several results counts as success.
    bool IsError(QString &errorMessage) const;
    // The paging test: true when "m:RootFolder" says it includes the last
    // item; `offset` := its IndexedPagingOffset, or 100 when missing.
    bool IsLastPage(int &offset) const;
    // The attribute MajorVersion of the first "h:ServerVersionInfo": 0 for a
    // blank answer, -1 when missing or not a number.
    int MajorVersion() const;

private:
    QByteArray fBody;
    bool fBlank = true;
    std::unique_ptr<pugi::xml_document> fDocument;
};
