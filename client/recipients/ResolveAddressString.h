#pragma once

#include "recipients/RecipientGroups.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDialPlanManager;

// One recipient entry: the number as finally converted and the entry's name
// (empty for a bare number).
struct TRecipientAddress
{
    QString Number;
    QString Name;
    // The entry as the user wrote it (blanks around it removed), for messages
    // that name it; empty when the address was not parsed from a text.
    QString Typed{};

    // The same recipient: how it was written does not matter.
    friend bool operator==(const TRecipientAddress &a, const TRecipientAddress &b)
    {
        return a.Number == b.Number && a.Name == b.Name;
    }
};

// Turns a recipients text ("Name <number>; number; ...") into phone numbers
// for the gateway. Each number is cleaned of punctuation, rewritten by the
// dial plan and checked: after one optional leading "+", digits only.
// With local groups given, an entry that is no valid number but a group's
// name stands for the group's members, each parsed as an entry of its own
// (a member's number that is not valid is a wrong entry, shown with the
// group's name); a group without members gives no number and shows in
// EmptyGroups().
//
// Made for one parse: construct from the text, read the results. Entries that
// are not valid numbers do not make the parse fail; they show in
// IsCorrectAddresses() and WrongAddresses(). Both views of numbers also hold
// the wrong entries, so read them only when IsCorrectAddresses() is true
// (except to export the entries as they stand).
class TResolveAddressString
{
public:
    // Uses the dial plan file of the settings, read afresh; a missing or
    // unreadable file means an empty plan (see DialPlanLoadError()).
    // Throws Exception when a dial plan pattern is not a valid expression.
    explicit TResolveAddressString(const QString &addresses, const TRecipientGroups &groups = TRecipientGroups());
    // Uses the given plan. Throws as above.
    TResolveAddressString(const QString &addresses, const TDialPlanManager &dialPlan,
                          const TRecipientGroups &groups = TRecipientGroups());

    // True when every entry gave a valid number; also for a text without entries.
    bool IsCorrectAddresses() const { return fIsCorrectAddresses; }
    // One entry per distinct number, the first entry with it winning, in the
    // order of the text. Empty means nothing was entered.
    const QList<TRecipientAddress> &UniqueAddresses() const { return fUniqueAddresses; }
    // Every entry in the order of the text, duplicates kept.
    const QList<TRecipientAddress> &AllAddresses() const { return fAllAddresses; }
    // The wrong entries as typed, blanks around them removed.
    const QStringList &WrongAddresses() const { return fWrongAddresses; }
    // The groups named in the text that have no members, as the store spells
    // them; each once.
    const QStringList &EmptyGroups() const { return fEmptyGroups; }
    // The warning for the first of EmptyGroups(); empty when there is none.
    QString EmptyGroupsMessage() const;

    // The message of the dial plan file that exists but could not be loaded;
    // empty when it loaded or does not exist.
    const QString &DialPlanLoadError() const { return fDialPlanLoadError; }

    // The wrong entries, each in double quotes, joined by the delimiter; with
    // maxCount >= 1 at most that many, then "..." when there are more.
    QString GetWrongAddressAsString(const QString &delimeter, int maxCount) const;

    // The number without any of the characters of trimChars, wherever they stand.
    static QString GetClearPhoneNumberString(const QString &phoneNumber, const QString &trimChars);
    // The same with CleaningSet.
    static QString GetClearPhoneNumberString(const QString &phoneNumber);

    // The 23 punctuation characters removed from every number: *,. :()-#!@$%`;&?[]|\/"
    static const QString CleaningSet;

private:
    void Parse(const QString &addresses, const TDialPlanManager &dialPlan, const TRecipientGroups &groups);

    bool fIsCorrectAddresses = true;
    QList<TRecipientAddress> fUniqueAddresses;
    QList<TRecipientAddress> fAllAddresses;
    QStringList fWrongAddresses;
    QStringList fEmptyGroups;
    QString fDialPlanLoadError;
};
