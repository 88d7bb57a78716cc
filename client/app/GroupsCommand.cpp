/*
 * Runs the groups subcommand against the local database: it lists, shows, creates, renames and
 * deletes recipient groups and adds or removes members. RunGroupsCommand checks the argument count
 * for each form, opens the store and hands the work to a TGroupsCommand method. Each change runs
 * in one InTransaction call, whose lambda returns false to abandon the change. A refusal sets
 * result before returning false, so Outcome can tell refused input (exit 2, message already
 * printed) from a store failure (exit 1). Groups are looked up through TRecipientGroups, and
 * entries are checked with the parser that sending uses.
 */
#include "app/GroupsCommand.h"

#include "addressbook/SelectedPhones.h"
#include "base/Exception.h"
#include "common/Pagora.h"
#include "recipients/PhoneNumberKey.h"
#include "recipients/RecipientGroups.h"
#include "recipients/ResolveAddressString.h"
#include "settings/ApplicationSettings.h"
#include "store/DBConnection.h"

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exit codes: 0 done, 1 the database could not be opened or did not take the change, 2 usage or
// refused input.
constexpr int kDone = 0;
constexpr int kStoreFailed = 1;
constexpr int kBadInput = 2;

// The group the editor makes when there is none.
const QString kDefaultGroup = u"Default"_s;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli groups list\n"
                      "       pagora-cli groups show NAME\n"
                      "       pagora-cli groups create NAME\n"
                      "       pagora-cli groups rename NAME NEW\n"
                      "       pagora-cli groups add NAME ENTRY...\n"
                      "       pagora-cli groups remove NAME ENTRY...\n"
                      "       pagora-cli groups delete NAME\n"
                      "show prints one member a line, the name and the number separated by a tab. An ENTRY\n"
                      "is a number or a name with the number in angle brackets, as in the To box; remove\n"
                      "finds members by the digits of their number. Deleting the last group leaves an\n"
                      "empty group \"Default\", as the groups editor does.");
}

// Terminal lines: the messages shared with the windows use CR LF.
QString ForTerminal(QString text)
{
    // For example, "a\r\nb" becomes "a\nb"; a lone LF is left unchanged.
    return text.replace("\r\n"_L1, "\n"_L1);
}

// A field of a tab-separated line: tabs and line breaks become blanks.
QString Field(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// Prints the message in terminal form and returns 2, so callers can return its result directly.
int Refuse(QTextStream &err, const QString &message)
{
    err << ForTerminal(message) << Qt::endl;
    return kBadInput;
}

QString NoSuchGroup(const QString &name)
{
    return Pagora::tr("There is no group \"%1\".").arg(name);
}

// One entry as typed: the name before "<" and the number between the
// brackets, or the whole entry as the number.
struct TTypedEntry
{
    // The trimmed piece as typed, used in messages; name stays empty when the piece has no
    // brackets.
    QString text;
    QString name;
    QString number;
};

// The entries of the arguments, each of which may hold several separated by
// ";" as the To box does; blank pieces are left out.
QList<TTypedEntry> SplitEntries(const QStringList &arguments)
{
    QList<TTypedEntry> entries;
    for (const QString &argument : arguments) {
        for (const QString &piece : argument.split(u';')) {
            const QString text = piece.trimmed();
            if (text.isEmpty())
                continue;
            // Without a "<" followed later by a ">", the whole text is the number. For example,
            // "Ann <+123>" gives the name "Ann" and the number "+123", while ">x<" keeps the whole
            // text as the number.
            TTypedEntry entry{text, {}, text};
            const qsizetype open = text.indexOf(u'<');
            const qsizetype close = text.indexOf(u'>');
            if (open >= 0 && close > open) {
                entry.name = text.first(open).trimmed();
                entry.number = text.sliced(open + 1, close - open - 1).trimmed();
            }
            entries.append(entry);
        }
    }
    return entries;
}

// The checks of sending: the dial plan and every number; empty when the
// entries may be stored.
QString CheckEntries(const QList<TTypedEntry> &entries)
{
    // All entries are joined with "; " and parsed as one To box, so the dial plan is loaded once
    // and every wrong number is reported together.
    QStringList texts;
    for (const TTypedEntry &entry : entries)
        texts.append(entry.text);
    try {
        const TResolveAddressString parsed(texts.join(u"; "_s));
        if (!parsed.DialPlanLoadError().isEmpty()) {
            return Pagora::tr("The dial plan \"%1\" cannot be read: %2")
                .arg(TApplicationSettings::GetDialPlan(), parsed.DialPlanLoadError());
        }
        if (!parsed.IsCorrectAddresses()) {
            // The message uses CR LF like the windows' messages; Refuse turns it into LF for the
            // terminal.
            return u"%1: %2%3"_s.arg(
                Pagora::tr("Phone number list contains wrong phone number(s) (only numerals are allowed)"), u"\r\n"_s,
                parsed.GetWrongAddressAsString(u"\r\n"_s, 15));
        }
    } catch (const Exception &e) {
        // A parser exception becomes the refusal message instead of leaving the command.
        return e.Message();
    }
    return {};
}

class TGroupsCommand
{
public:
    TGroupsCommand(TDBConnection &store, QTextStream &out, QTextStream &err) : fStore(store), fOut(out), fErr(err) {}

    int List()
    {
        for (const QString &name : fStore.GetNamesOfGroups())
            fOut << Field(name) << Qt::endl;
        return kDone;
    }

    int Show(const QString &typed)
    {
        const std::optional<TDBGroup> group = Find(typed);
        if (!group)
            return Refuse(fErr, NoSuchGroup(typed));
        for (const TDBContact &member : group->Contacts())
            fOut << Field(member.Dispalayname()) << u'\t' << Field(member.PhoneNumber()) << Qt::endl;
        return kDone;
    }

    int Create(const QString &typed)
    {
        const QString name = typed.trimmed();
        if (name.isEmpty())
            return Refuse(fErr, Pagora::tr("A group needs a name."));
        int result = kDone;
        // The existence test and the creation run in one transaction, so both see the same state
        // of the store.
        const bool stored = fStore.InTransaction([&] {
            if (fStore.IsGroupExist(name)) {
                result = Refuse(fErr, Pagora::tr("%1 group already exists.").arg(name));
                return false;
            }
            return fStore.CreateGroup(name);
        });
        return Outcome(stored, result);
    }

    int Rename(const QString &typed, const QString &typedNew)
    {
        const QString newName = typedNew.trimmed();
        if (newName.isEmpty())
            return Refuse(fErr, Pagora::tr("A group needs a name."));
        int result = kDone;
        const bool stored = fStore.InTransaction([&] {
            const std::optional<TDBGroup> group = Find(typed);
            if (!group) {
                result = Refuse(fErr, NoSuchGroup(typed));
                return false;
            }
            // As in the editor: the same name changes nothing, one that
            // differs in letter case only counts as taken.
            if (newName == group->Name())
                return true;
            if (fStore.IsGroupExist(newName)) {
                result = Refuse(fErr, Pagora::tr("%1 group already exists.").arg(newName));
                return false;
            }
            // Renames by the stored name that Find returned, not by the text as typed.
            return fStore.RenameGroup(group->Name(), newName);
        });
        return Outcome(stored, result);
    }

    int Add(const QString &typed, const QStringList &arguments)
    {
        const QList<TTypedEntry> entries = SplitEntries(arguments);
        if (entries.isEmpty())
            return Refuse(fErr, Usage());
        if (const QString problem = CheckEntries(entries); !problem.isEmpty())
            return Refuse(fErr, problem);
        int result = kDone;
        QStringList duplicates;
        const bool stored = fStore.InTransaction([&] {
            const std::optional<TDBGroup> group = Find(typed);
            if (!group) {
                result = Refuse(fErr, NoSuchGroup(typed));
                return false;
            }
            QStringList keys;
            // Members and entries are compared by their ItemToPhoneNumber key, not by their text.
            // An entry whose key matches an existing member, or an earlier entry of the same call,
            // is set aside as a duplicate.
            for (const TDBContact &member : group->Contacts())
                keys.append(ItemToPhoneNumber(member.PhoneNumber()));
            QList<TDBContact> added;
            for (const TTypedEntry &entry : entries) {
                const QString key = ItemToPhoneNumber(entry.number);
                if (keys.contains(key)) {
                    duplicates.append(entry.number);
                    continue;
                }
                keys.append(key);
                added.append(TDBContact(entry.name, entry.number));
            }
            // Nothing to add still counts as success, so a call made only of duplicates stores
            // nothing, reports the duplicates and exits with 0.
            return added.isEmpty() || fStore.AddContactsToGroup(group->Name(), added);
        });
        // Duplicates are reported only when the transaction went through.
        if (stored && !duplicates.isEmpty()) {
            fErr << ForTerminal(Pagora::tr("The following phone numbers are already in the phone number list: %1")
                                    .arg(TSelectedPhones::DuplicatesText(duplicates)))
                 << Qt::endl;
        }
        return Outcome(stored, result);
    }

    int Remove(const QString &typed, const QStringList &arguments)
    {
        const QList<TTypedEntry> entries = SplitEntries(arguments);
        if (entries.isEmpty())
            return Refuse(fErr, Usage());
        int result = kDone;
        const bool stored = fStore.InTransaction([&] {
            const std::optional<TDBGroup> group = Find(typed);
            if (!group) {
                result = Refuse(fErr, NoSuchGroup(typed));
                return false;
            }
            QStringList numbers;
            for (const TTypedEntry &entry : entries) {
                const QString key = ItemToPhoneNumber(entry.number);
                bool found = false;
                for (const TDBContact &member : group->Contacts()) {
                    // An empty key never matches, so an entry with no digits is reported as not in
                    // the group. Every member with the same key is removed, and each stored number
                    // is listed once.
                    if (!key.isEmpty() && ItemToPhoneNumber(member.PhoneNumber()) == key) {
                        found = true;
                        if (!numbers.contains(member.PhoneNumber()))
                            numbers.append(member.PhoneNumber());
                    }
                }
                // One unknown entry abandons the whole transaction, so no member is removed even
                // when other entries matched.
                if (!found) {
                    result =
                        Refuse(fErr, Pagora::tr("\"%1\" is not in the group \"%2\".").arg(entry.text, group->Name()));
                    return false;
                }
            }
            // Deletes by the numbers as stored, not as typed. A failed delete returns false, and
            // the transaction abandons every removal.
            for (const QString &number : std::as_const(numbers)) {
                if (!fStore.DeleteContactFromGroup(group->Name(), number))
                    return false;
            }
            return true;
        });
        return Outcome(stored, result);
    }

    int Delete(const QString &typed)
    {
        int result = kDone;
        const bool stored = fStore.InTransaction([&] {
            const std::optional<TDBGroup> group = Find(typed);
            if (!group) {
                result = Refuse(fErr, NoSuchGroup(typed));
                return false;
            }
            if (!fStore.DeleteGroup(group->Name()))
                return false;
            // The editor never shows an empty list: it makes "Default" again.
            return !fStore.GetNamesOfGroups().isEmpty() || fStore.CreateGroup(kDefaultGroup);
        });
        return Outcome(stored, result);
    }

private:
    // The group as sending finds a typed name, read afresh.
    std::optional<TDBGroup> Find(const QString &typed)
    {
        // The store is read on every call, so inside a transaction the lookup sees the groups as
        // they stand there; the typed name is trimmed first.
        const TRecipientGroups groups = TRecipientGroups::FromStore(&fStore);
        const TDBGroup *group = groups.Find(QStringView(typed).trimmed());
        // Copies the group out, so it outlives the local groups object it came from.
        return group ? std::optional<TDBGroup>(*group) : std::nullopt;
    }

    // The exit code of a change: refused input as reported, or the store's
    // failure.
    int Outcome(bool stored, int result)
    {
        // A refusal keeps its own code even though the transaction returned false; only false with
        // result still at 0 means the store failed. For example, Create with an existing name
        // returns 2, while a failing CreateGroup returns 1.
        if (result != kDone || stored)
            return result;
        fErr << Pagora::tr("The local database did not take the change; the group is as it was.") << Qt::endl;
        return kStoreFailed;
    }

    TDBConnection &fStore;
    QTextStream &fOut;
    QTextStream &fErr;
};

} // namespace

int RunGroupsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString command = arguments.value(0);
    if (command == "--help"_L1 || command == "-h"_L1) {
        out << Usage() << Qt::endl;
        return kDone;
    }
    const qsizetype count = arguments.size();
    // The counts include the subcommand word: list stands alone, show, create and delete take one
    // name, rename takes two names, and add and remove take a name and at least one entry.
    const bool wellFormed =
        (command == "list"_L1 && count == 1) ||
        ((command == "show"_L1 || command == "create"_L1 || command == "delete"_L1) && count == 2) ||
        (command == "rename"_L1 && count == 3) || ((command == "add"_L1 || command == "remove"_L1) && count >= 3);
    if (!wellFormed) {
        err << Usage() << Qt::endl;
        return kBadInput;
    }

    std::unique_ptr<TDBConnection> store;
    try {
        // Opening the store can throw; the exception's message is printed and exit code 1 is
        // returned.
        store = std::make_unique<TDBConnection>(TApplicationSettings::GetDbPath());
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return kStoreFailed;
    }
    TGroupsCommand groups(*store, out, err);
    const QString name = arguments.value(1);
    if (command == "list"_L1)
        return groups.List();
    if (command == "show"_L1)
        return groups.Show(name);
    if (command == "create"_L1)
        return groups.Create(name);
    if (command == "rename"_L1)
        return groups.Rename(name, arguments.value(2));
    if (command == "add"_L1)
        return groups.Add(name, arguments.mid(2));
    if (command == "remove"_L1)
        return groups.Remove(name, arguments.mid(2));
    // Only delete is left once the form has passed the check above.
    return groups.Delete(name);
}
