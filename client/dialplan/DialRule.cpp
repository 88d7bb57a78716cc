/*
 * Implements the five dial rules that rewrite a number, and reads a rule back from XML. Each rule
 * applies its change to a copy of the number and writes its Type attribute and child elements for
 * the plan file. Each also describes itself in a translated line. ReadDialRule reverses
 * FillXmlNode by matching the lowercased Type. The two replace rules share one scan helper, which
 * compares exactly when the search text holds no ASCII letters or non-ASCII characters, and
 * ignores letter case otherwise.
 */
#include "dialplan/DialRule.h"

#include "dialplan/DialPlanXml.h"
#include "common/Pagora.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace DialPlanXml;

namespace {

// The first place of `needle` at or after `from`, or -1, with letter case as
// `compare` says. Numbers are short: a plain scan beats the general search.
qsizetype Find(QStringView haystack, QStringView needle, qsizetype from, Qt::CaseSensitivity compare)
{
    // A search that ignores case is left to Qt, because a character-by-character equality test
    // would miss "A" against "a".
    if (compare == Qt::CaseInsensitive)
        return haystack.indexOf(needle, from, compare);
    // front() needs a non-empty needle; both replace rules return before calling with an empty
    // search text. The scan stops when fewer than needle.size() characters remain: with a haystack
    // of 4 and a needle of 2, the last start tried is 2.
    const QChar first = needle.front();
    for (qsizetype at = from; at + needle.size() <= haystack.size(); ++at) {
        if (haystack[at] == first && haystack.sliced(at, needle.size()) == needle)
            return at;
    }
    return -1;
}

} // namespace

// --- prefix ---------------------------------------------------------------

TPrefixRule::TPrefixRule(const QString &prefix) : fPrefix(prefix) {}

QString TPrefixRule::ApplyRule(const QString &toPhoneNumber) const
{
    return fPrefix + toPhoneNumber;
}

void TPrefixRule::FillXmlNode(pugi::xml_node &nodeToFill) const
{
    nodeToFill.append_attribute("Type").set_value("prefix");
    AppendChild(nodeToFill, "String", fPrefix);
}

QString TPrefixRule::ConvertToString() const
{
    return Pagora::tr("Add prefix: \"%1\"").arg(fPrefix);
}

// --- insert ---------------------------------------------------------------

TInsertRule::TInsertRule(int startIndex, const QString &insertString)
    : fInsertIndex(startIndex), fStringToInsert(insertString)
{
}

QString TInsertRule::ApplyRule(const QString &toPhoneNumber) const
{
    // Converts the 1-based index to a 0-based one and clamps it. With "0171", index 2 and "9", at
    // is 1 and the result is "09171". An index of 0 or below inserts at the front, and an index
    // past size+1 appends.
    const qsizetype at = std::clamp<qsizetype>(qsizetype(fInsertIndex) - 1, 0, toPhoneNumber.size());
    const QStringView number(toPhoneNumber);
    return number.first(at) % fStringToInsert % number.sliced(at);
}

void TInsertRule::FillXmlNode(pugi::xml_node &nodeToFill) const
{
    nodeToFill.append_attribute("Type").set_value("insert");
    AppendChild(nodeToFill, "String", fStringToInsert);
    AppendChild(nodeToFill, "Index", QString::number(fInsertIndex));
}

QString TInsertRule::ConvertToString() const
{
    return Pagora::tr("Insert \"%1\" in position %2").arg(fStringToInsert, QString::number(fInsertIndex));
}

// --- delete ---------------------------------------------------------------

TDeleteRule::TDeleteRule(int startIndex, int count) : fStartIndex(startIndex), fCount(count) {}

QString TDeleteRule::ApplyRule(const QString &toPhoneNumber) const
{
    // The number is left unchanged when the start lies outside it or the count is not positive.
    // With "0171", start 2 and count 2, remove(1, 2) leaves "01".
    if (fStartIndex < 1 || fStartIndex > toPhoneNumber.size() || fCount <= 0)
        return toPhoneNumber;
    QString result = toPhoneNumber;
    result.remove(fStartIndex - 1, fCount); // stops at the end of the number
    return result;
}

void TDeleteRule::FillXmlNode(pugi::xml_node &nodeToFill) const
{
    nodeToFill.append_attribute("Type").set_value("delete");
    AppendChild(nodeToFill, "Count", QString::number(fCount));
    AppendChild(nodeToFill, "Index", QString::number(fStartIndex));
}

QString TDeleteRule::ConvertToString() const
{
    return Pagora::tr("Delete %1 symbols from position %2").arg(QString::number(fCount), QString::number(fStartIndex));
}

// --- replace --------------------------------------------------------------

TReplaceRule::TReplaceRule(const QString &stringForReplace, const QString &stringToReplace)
    : fStringFoReplace(stringForReplace), fReplaceTo(stringToReplace)
{
    // The all_of check is also true for an empty search text, which does no harm because ApplyRule
    // returns before searching.
    const bool caseless = std::all_of(fStringFoReplace.cbegin(), fStringFoReplace.cend(),
                                      [](QChar c) { return c.unicode() < 128 && !c.isLetter(); });
    if (caseless)
        fCompare = Qt::CaseSensitive;
}

QString TReplaceRule::ApplyRule(const QString &toPhoneNumber) const
{
    // QString would put the replacement between every character for an empty
    // search text; an empty search text finds nothing to replace.
    if (fStringFoReplace.isEmpty())
        return toPhoneNumber;
    const QStringView number(toPhoneNumber);
    // The common case of no match returns the input without building a new string.
    qsizetype at = Find(number, fStringFoReplace, 0, fCompare);
    if (at < 0)
        return toPhoneNumber;
    QString result;
    result.reserve(number.size() + fReplaceTo.size());
    qsizetype done = 0;
    // Example: "0101" with "01" replaced by "9". First match at 0 appends "9" and sets done to 2.
    // Next match at 2 appends "9" and sets done to 4. The search from 4 finds nothing. The tail is
    // empty, so the result is "99".
    for (; at >= 0; at = Find(number, fStringFoReplace, done, fCompare)) {
        result.append(number.sliced(done, at - done)).append(fReplaceTo);
        // Searching again from the end of the match keeps matches from overlapping, so "000" with
        // "00" replaced is rewritten only once.
        done = at + fStringFoReplace.size();
    }
    result.append(number.sliced(done));
    return result;
}

void TReplaceRule::FillXmlNode(pugi::xml_node &nodeToFill) const
{
    nodeToFill.append_attribute("Type").set_value("replace");
    AppendChild(nodeToFill, "String", fStringFoReplace);
    AppendChild(nodeToFill, "ReplaceTo", fReplaceTo);
}

QString TReplaceRule::ConvertToString() const
{
    return Pagora::tr("Replace \"%1\" with \"%2\"").arg(fStringFoReplace, fReplaceTo);
}

// --- replace first --------------------------------------------------------

TReplaceFirstRule::TReplaceFirstRule(const QString &stringForReplace, const QString &stringToReplace)
    : TReplaceRule(stringForReplace, stringToReplace)
{
}

QString TReplaceFirstRule::ApplyRule(const QString &toPhoneNumber) const
{
    if (fStringFoReplace.isEmpty())
        return toPhoneNumber;
    const qsizetype at = Find(toPhoneNumber, fStringFoReplace, 0, fCompare);
    if (at < 0)
        return toPhoneNumber;
    const QStringView number(toPhoneNumber);
    // Text before the match, then the replacement, then everything after the matched text.
    return number.first(at) % fReplaceTo % number.sliced(at + fStringFoReplace.size());
}

void TReplaceFirstRule::FillXmlNode(pugi::xml_node &nodeToFill) const
{
    nodeToFill.append_attribute("Type").set_value("replacefirst");
    AppendChild(nodeToFill, "String", fStringFoReplace);
    AppendChild(nodeToFill, "ReplaceTo", fReplaceTo);
}

QString TReplaceFirstRule::ConvertToString() const
{
    return Pagora::tr("Replace the first occurrence of \"%1\" with \"%2\"").arg(fStringFoReplace, fReplaceTo);
}

// --- reading --------------------------------------------------------------

TDialRulePtr ReadDialRule(const pugi::xml_node &ruleNode)
{
    const pugi::xml_attribute typeAttribute = ruleNode.attribute("Type");
    if (!typeAttribute)
        return nullptr;
    // Lowercased, so "Prefix" and "prefix" read the same.
    const QString type = QString::fromUtf8(typeAttribute.value()).toLower();
    // A missing String element reads as empty text, so prefix and replace rules are still built
    // without it.
    const QString text = ChildText(ruleNode, "String").value_or(QString());

    if (type == "prefix"_L1)
        return std::make_shared<TPrefixRule>(text);
    if (type == "replace"_L1)
        return std::make_shared<TReplaceRule>(text, ChildText(ruleNode, "ReplaceTo").value_or(QString()));
    if (type == "replacefirst"_L1)
        return std::make_shared<TReplaceFirstRule>(text, ChildText(ruleNode, "ReplaceTo").value_or(QString()));
    if (type == "insert"_L1) {
        const std::optional<int> index = ChildInteger(ruleNode, "Index");
        // Insert needs a readable Index; without one the whole rule is rejected rather than given
        // a default position.
        return index ? std::make_shared<TInsertRule>(*index, text) : nullptr;
    }
    if (type == "delete"_L1) {
        const std::optional<int> index = ChildInteger(ruleNode, "Index");
        const std::optional<int> count = ChildInteger(ruleNode, "Count");
        // Delete needs both Index and Count as integers, or the rule reads as null.
        return index && count ? std::make_shared<TDeleteRule>(*index, *count) : nullptr;
    }
    return nullptr;
}
