#include "dialplan/DialPlanManager.h"

#include "dialplan/DialPlanXml.h"
#include "common/Pagora.h"

#include <QFile>
#include <QSaveFile>

#include <pugixml.hpp>

using namespace Qt::Literals::StringLiterals;
using namespace DialPlanXml;

namespace {

class ByteArrayWriter final : public pugi::xml_writer
{
public:
    explicit ByteArrayWriter(QByteArray &target) : fTarget(target) {}
    void write(const void *data, size_t size) override
    {
        fTarget.append(static_cast<const char *>(data), qsizetype(size));
    }

private:
    QByteArray &fTarget;
};

// "1" or no attribute at all count as set; any other value as not set.
bool SwitchAttribute(const pugi::xml_node &node, const char *name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    return !attribute || qstrcmp(attribute.value(), "1") == 0;
}

// The root must be a DialPlan element (any letter case) without attributes,
// tested on the document written back as text: "<dialplan>" together with
// "</dialplan>", or "<dialplan/>".
bool HasDialPlanRoot(const pugi::xml_document &document)
{
    QByteArray text;
    ByteArrayWriter writer(text);
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
                  pugi::encoding_utf8);
    text = text.toLower();
    return (text.contains("<dialplan>") && text.contains("</dialplan>")) || text.contains("<dialplan/>");
}

} // namespace

bool TDialPlanManager::LoadFromXml(const QString &fromXmlFile)
{
    QFile file(fromXmlFile);
    if (!file.open(QIODevice::ReadOnly)) {
        fLastError = file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fLastError = file.errorString();
        return false;
    }
    return LoadFromXmlText(content);
}

bool TDialPlanManager::LoadFromXmlText(const QByteArray &xml)
{
    pugi::xml_document document;
    // Keep a value made only of blanks (a prefix " "), drop the indentation.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        fLastError = Pagora::tr("The file is not valid XML: %1 (at byte %2).")
                         .arg(QString::fromUtf8(parsed.description()), QString::number(parsed.offset));
        return false;
    }
    if (!HasDialPlanRoot(document)) {
        fLastError = Pagora::tr("Wrong file format.");
        return false;
    }

    QList<TDialPattern> patterns;
    // Declarations and comments are not kept by the parser, so the first
    // element is the first node that counts.
    for (const pugi::xml_node &node : document.document_element().children()) {
        TDialPattern pattern;
        pattern.SetEnabled(SwitchAttribute(node, "Enabled"));
        pattern.SetFinal(SwitchAttribute(node, "Final"));
        if (const pugi::xml_attribute name = node.attribute("Name"))
            pattern.SetName(QString::fromUtf8(name.value()));

        const std::optional<QString> patternString = ChildText(node, "PatternString");
        if (!patternString)
            continue;
        pattern.SetPatternString(*patternString);

        const pugi::xml_node ruleNode = node.child("Rule");
        if (!ruleNode)
            continue;
        TDialRulePtr rule = ReadDialRule(ruleNode);
        if (!rule)
            continue;
        pattern.SetRule(std::move(rule));
        patterns.append(std::move(pattern));
    }
    fPatternList = std::move(patterns);
    return true;
}

QByteArray TDialPlanManager::ToXmlText() const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("DialPlan");
    for (const TDialPattern &pattern : fPatternList) {
        pugi::xml_node node = root.append_child("DialPattern");
        node.append_attribute("Final").set_value(pattern.IsFinal() ? "1" : "0");
        node.append_attribute("Enabled").set_value(pattern.IsEnabled() ? "1" : "0");
        if (!pattern.Name().isEmpty())
            SetAttribute(node, "Name", pattern.Name());
        AppendChild(node, "PatternString", pattern.PatternString());
        pugi::xml_node ruleNode = node.append_child("Rule");
        if (pattern.Rule())
            pattern.Rule()->FillXmlNode(ruleNode);
    }

    QByteArray text;
    ByteArrayWriter writer(text);
    // No declaration: the DialPlan element is the first node of the file.
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text;
}

bool TDialPlanManager::SaveToXml(const QString &toXmlFile)
{
    // Written beside the target and renamed over it, so a failed save never
    // leaves a half-written plan.
    QSaveFile file(toXmlFile);
    if (!file.open(QIODevice::WriteOnly)) {
        fLastError = file.errorString();
        return false;
    }
    const QByteArray text = ToXmlText();
    if (file.write(text) != text.size() || !file.commit()) {
        fLastError = file.errorString();
        return false;
    }
    return true;
}

QStringList TDialPlanManager::PatternErrors() const
{
    QStringList errors;
    for (const TDialPattern &pattern : fPatternList) {
        QString error = pattern.PatternError();
        if (!error.isEmpty())
            errors.append(std::move(error));
    }
    return errors;
}

QString TDialPlanManager::ConvertNumber(const QString &phoneNumber) const
{
    return TDialPattern::RunPlan(fPatternList, QString(phoneNumber));
}

QString TDialPlanManager::ConvertNumber(QString &&phoneNumber) const
{
    return TDialPattern::RunPlan(fPatternList, std::move(phoneNumber));
}
