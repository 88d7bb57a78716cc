#pragma once

// Small helpers shared by the dial plan reader and writer. pugixml works in
// UTF-8; the plan works in QString.

#include <QString>

#include <pugixml.hpp>

#include <optional>

namespace DialPlanXml {

// The text of an element (its text and CDATA children joined); nullopt when
// the element is absent.
inline std::optional<QString> ChildText(const pugi::xml_node &parent, const char *name)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        return std::nullopt;
    QByteArray text;
    for (const pugi::xml_node &part : child.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
    }
    return QString::fromUtf8(text);
}

// A decimal integer element: nullopt when it is absent or not an integer.
inline std::optional<int> ChildInteger(const pugi::xml_node &parent, const char *name)
{
    const std::optional<QString> text = ChildText(parent, name);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

inline void AppendChild(pugi::xml_node &parent, const char *name, const QString &text)
{
    parent.append_child(name).text().set(text.toUtf8().constData());
}

inline void SetAttribute(pugi::xml_node &node, const char *name, const QString &value)
{
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

} // namespace DialPlanXml
