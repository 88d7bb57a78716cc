#pragma once

#include <QString>

#include <memory>

namespace pugi {
class xml_node;
}

// The kinds of rewriting a dial plan pattern can apply, in the order the
// rule editor lists them.
enum class TDialRuleType { tpPrefix, tpInsert, tpDelete, tpReplace, tpReplaceFirst };

// One rewriting step of the dial plan. Rules are immutable once made, so a
// pattern, the editor and a copy of the plan can share one rule.
class IDialRule
{
public:
    virtual ~IDialRule() = default;

    virtual QString ApplyRule(const QString &toPhoneNumber) const = 0;
    // Writes the Type attribute and the rule's child elements into a Rule element.
    virtual void FillXmlNode(pugi::xml_node &nodeToFill) const = 0;
    // One translated line describing the rule, for the dial plan editor.
    virtual QString ConvertToString() const = 0;
    virtual TDialRuleType GetType() const = 0;

    TDialRuleType RuleType() const { return GetType(); }
};

using TDialRulePtr = std::shared_ptr<const IDialRule>;

// Puts the prefix in front of the number.
class TPrefixRule final : public IDialRule
{
public:
    explicit TPrefixRule(const QString &prefix);

    QString ApplyRule(const QString &toPhoneNumber) const override;
    void FillXmlNode(pugi::xml_node &nodeToFill) const override;
    QString ConvertToString() const override;
    TDialRuleType GetType() const override { return TDialRuleType::tpPrefix; }

    const QString &Prefix() const { return fPrefix; }

private:
    QString fPrefix;
};

// Inserts a text so that it begins at a 1-based position; a position before
// the start inserts at the front, one past the end appends.
class TInsertRule final : public IDialRule
{
public:
    TInsertRule(int startIndex, const QString &insertString);

    QString ApplyRule(const QString &toPhoneNumber) const override;
    void FillXmlNode(pugi::xml_node &nodeToFill) const override;
    QString ConvertToString() const override;
    TDialRuleType GetType() const override { return TDialRuleType::tpInsert; }

    int InsertIndex() const { return fInsertIndex; }
    const QString &StringToInsert() const { return fStringToInsert; }

private:
    int fInsertIndex;
    QString fStringToInsert;
};

// Deletes up to Count characters from a 1-based position; a position outside
// the number or a count below 1 leaves it unchanged.
class TDeleteRule final : public IDialRule
{
public:
    TDeleteRule(int startIndex, int count);

    QString ApplyRule(const QString &toPhoneNumber) const override;
    void FillXmlNode(pugi::xml_node &nodeToFill) const override;
    QString ConvertToString() const override;
    TDialRuleType GetType() const override { return TDialRuleType::tpDelete; }

    int StartIndex() const { return fStartIndex; }
    int Count() const { return fCount; }

private:
    int fStartIndex;
    int fCount;
};

// Replaces every occurrence of a text, ignoring letter case. An empty search
// text changes nothing.
class TReplaceRule : public IDialRule
{
public:
    TReplaceRule(const QString &stringForReplace, const QString &stringToReplace);

    QString ApplyRule(const QString &toPhoneNumber) const override;
    void FillXmlNode(pugi::xml_node &nodeToFill) const override;
    QString ConvertToString() const override;
    TDialRuleType GetType() const override { return TDialRuleType::tpReplace; }

    const QString &StringFoReplace() const { return fStringFoReplace; }
    const QString &ReplaceTo() const { return fReplaceTo; }

protected:
    QString fStringFoReplace;
    QString fReplaceTo;
    // A search text of ASCII digits and signs has no letter case: it is
    // compared exactly, which is quicker and finds the same places.
    Qt::CaseSensitivity fCompare = Qt::CaseInsensitive;
};

// Replaces only the first occurrence, ignoring letter case.
class TReplaceFirstRule final : public TReplaceRule
{
public:
    TReplaceFirstRule(const QString &stringForReplace, const QString &stringToReplace);

    QString ApplyRule(const QString &toPhoneNumber) const override;
    void FillXmlNode(pugi::xml_node &nodeToFill) const override;
    QString ConvertToString() const override;
    TDialRuleType GetType() const override { return TDialRuleType::tpReplaceFirst; }
};

// Reads a rule back from a Rule element; null when the type is unknown or
// missing, or a required element is absent or not an integer.
TDialRulePtr ReadDialRule(const pugi::xml_node &ruleNode);
