/*
 * Drives an installed GroupWise client through its automation object model. Connect creates the
 * session object and logs in, keeping the root account and its mailbox, and later calls walk
 * collections reached from them. SendEmail adds and sends a message in the mailbox; the other
 * methods read address books, entries and field definitions into TContact, TAddressBook and
 * TFieldDefinition values. Field names in the GroupWise language from settings decide which entry
 * fields fill which contact members and build the search filters. Most reads stop at the first
 * exception and return what they gathered; Free releases the objects and quits the session.
 */
#include "providers/groupwise/GroupWiseConnection.h"

#include "automation/AutomationRegistry.h"
#include "base/Exception.h"
#include "common/Pagora.h"
#include "contacts/PhoneFields.h"
#include "providers/Cancellation.h"
#include "providers/OperationProgress.h"
#include "providers/groupwise/GroupWiseFields.h"
#include "providers/groupwise/GroupWiseFilters.h"
#include "settings/ApplicationSettings.h"

#include <exception>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Calls `visit` with each item of a collection of the object model, which
// counts from 1.
template <class F> void ForEachItem(const TAutomationValue &collection, F &&visit)
{
    // Collections count from 1 to Count. An exception from Count or Item leaves ForEachItem and
    // reaches the caller's catch.
    const qint64 count = collection.Get(u"Count"_s).ToInteger();
    for (qint64 position = 1; position <= count; ++position)
        visit(collection.Call(u"Item"_s, {position}));
}

// Field identifiers are 32-bit property tags; automation may hand them over
// as signed or unsigned numbers.
qint32 FieldID(const TAutomationValue &item)
{
    // Going through quint32 first maps both forms to one value: an unsigned 4294967295 and a
    // signed -1 both end as -1.
    return static_cast<qint32>(static_cast<quint32>(item.Get(u"FieldID"_s).ToInteger()));
}

// A contact from the entry's fields; DisplayName and EMailAddress are the
// caller's.
TContact ContactFromFields(const TAutomationValue &entry, const TGroupWiseFieldMap &fields)
{
    TContact contact;
    ForEachItem(entry.Get(u"Fields"_s), [&](const TAutomationValue &field) {
        // The fixed tag table is tried first; only a field with an unknown tag is matched by its
        // localised name, and a field matching neither is dropped.
        TGroupWiseFieldMap::TField member = TGroupWiseFieldMap::FieldByID(FieldID(field));
        if (!member)
            member = fields.FieldByName(field.Get(u"Name"_s).ToText());
        if (member)
            contact.*member = field.Get(u"Value"_s).ToText();
    });
    return contact;
}

bool StartsWithIgnoringAsciiCase(const QString &text, const QString &prefix)
{
    if (text.size() < prefix.size())
        return false;
    // Only a to z are folded, so "ann" matches "ANNA", but other letters must match exactly.
    const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; };
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (upper(text.at(i).unicode()) != upper(prefix.at(i).unicode()))
            return false;
    }
    return true;
}

} // namespace

TGroupWiseConnection::TGroupWiseConnection()
{
    // The language picks the localised first name, last name and e-mail field names that the
    // search filters are built from.
    const QString language = TApplicationSettings::GetGroupWiseLanguage();
    fFirstNameFieldName = TGroupWiseFieldMap::FirstNameFieldName(language);
    fLastNameFieldName = TGroupWiseFieldMap::LastNameFieldName(language);
    fEMailFieldName = TGroupWiseFieldMap::EMailFieldName(language);
}

TGroupWiseConnection::~TGroupWiseConnection() = default;

TProviderCode TGroupWiseConnection::ConnectionType() const
{
    return TProviderCode::GroupWise;
}

QString TGroupWiseConnection::ConnectionName() const
{
    return u"GroupWise"_s;
}

QString TGroupWiseConnection::ProgramId()
{
    return u"NovellGroupWareSession"_s;
}

QString TGroupWiseConnection::MessageClass(qint32 majorVersion)
{
    // Versions above 7 send with the message class that has its own suffix; 7 and below use the
    // plain mail class.
    return majorVersion > 7 ? u"GW.MESSAGE.MAIL.Pagora"_s : u"GW.MESSAGE.MAIL"_s;
}

QString TGroupWiseConnection::SearchDisplayName(const QString &firstName, const QString &lastName,
                                                const QString &pattern)
{
    // With firstName "Anna" and lastName "Berg", pattern "an" gives "Anna Berg" and pattern "be"
    // gives "Berg Anna". An empty pattern always matches the first name.
    if (StartsWithIgnoringAsciiCase(firstName, pattern))
        return u"%1 %2"_s.arg(firstName, lastName);
    return u"%1 %2"_s.arg(lastName, firstName);
}

QString TGroupWiseConnection::NotInstalledMessage()
{
    return Pagora::tr("Please install GroupWise Client in order to use Pagora Client, or choose another provider.");
}

void TGroupWiseConnection::Connect()
{
    if (!TApplicationSettings::IsGroupWiseInstalled())
        throw Exception(NotInstalledMessage());

    // A missing automation object or a refused login returns without throwing and leaves
    // fConnected false.
    fConnected = false;
    fSession = TAutomationRegistry::CreateObject(ProgramId());
    if (fSession.IsEmpty())
        return;
    fRootAccount = fSession.Call(u"Login"_s);
    if (fRootAccount.IsEmpty())
        return;
    fMajorVersion = static_cast<qint32>(fSession.Get(u"MajorVersion"_s).ToInteger());
    fMailBoxFolder = fRootAccount.Get(u"MailBox"_s);
    fConnected = true;
}

void TGroupWiseConnection::CloseSession()
{
    // fConnected drops first, so the connection counts as closed even when Quit throws.
    fConnected = false;
    if (fSession.IsEmpty())
        return;
    try {
        fSession.Call(u"Quit"_s);
    } catch (...) {
        // The client may have gone already; the session is over either way.
    }
}

void TGroupWiseConnection::Free()
{
    // The objects reached through the session are released first, then Quit runs, then the session
    // itself is dropped.
    fMailBoxFolder = {};
    fRootAccount = {};
    CloseSession();
    fSession = {};
}

bool TGroupWiseConnection::SendEmail(const QString &subject, const QString &text, const QString &recipient)
{
    // Declared outside the try so the catch can delete a message made before a later step failed;
    // if Add itself threw, it is still empty, and a throwing Delete is swallowed.
    TAutomationValue message;
    try {
        message = fMailBoxFolder.Get(u"Messages"_s).Call(u"Add"_s, {MessageClass(fMajorVersion)});
        message.Set(u"Subject"_s, subject);
        message.Set(u"BodyText"_s, text);
        // The client resolves the recipient, display name and all.
        const TAutomationValue recipients = message.Get(u"Recipients"_s);
        recipients.Call(u"Add"_s, {recipient});
        recipients.Call(u"Resolve"_s);
        message.Call(u"Send"_s);
        return true;
    } catch (...) {
        // An unsent message would stay behind in the mailbox.
        try {
            message.Call(u"Delete"_s);
        } catch (...) {
        }
        return false;
    }
}

QList<TAddressBook> TGroupWiseConnection::GetAddressBookList()
{
    QList<TAddressBook> books;
    try {
        // Each book's Name and ObjType become one TAddressBook, in the collection's order.
        ForEachItem(fRootAccount.Get(u"AddressBooks"_s), [&](const TAutomationValue &book) {
            books.append(
                TAddressBook{book.Get(u"Name"_s).ToText(), static_cast<qint32>(book.Get(u"ObjType"_s).ToInteger())});
        });
    } catch (const std::exception &) {
        // The listing ends here; the books listed so far stay.
    }
    return books;
}

QList<TContact> TGroupWiseConnection::GetContactsFromAddressBook(const QString &addressBookName)
{
    QList<TContact> contacts;
    try {
        const TAutomationValue book = fRootAccount.Get(u"AddressBooks"_s).Call(u"Item"_s, {addressBookName});
        if (book.IsEmpty())
            return contacts;
        const TAutomationValue entries = book.Get(u"AddressBookEntries"_s);
        if (entries.IsEmpty())
            return contacts;
        const TGroupWiseFieldMap fields(TApplicationSettings::GetGroupWiseLanguage());
        // The system book of a large organisation is long: the window shows
        // how far the reading got, and a cancel stops it between entries.
        const qint64 count = entries.Get(u"Count"_s).ToInteger();
        // Progress runs from 0 to Count with one report per entry, counting entries skipped as
        // non-people too.
        TOperationProgress::Report(0, count);
        // A cancel is checked before each entry, and the contacts read so far are returned as if
        // the read were complete.
        for (qint64 position = 1; position <= count && !TCancellation::Requested(); ++position) {
            const TAutomationValue entry = entries.Call(u"Item"_s, {position});
            // Only people; groups and resources are other kinds.
            if (entry.Get(u"ObjType"_s).ToInteger() == 1) {
                TContact contact = ContactFromFields(entry, fields);
                // Set after the fields, so these two entry properties override any field mapped to
                // the same members.
                contact.DisplayName = entry.Get(u"DisplayName"_s).ToText();
                contact.EMailAddress = entry.Get(u"EmailAddress"_s).ToText();
                contacts.append(contact);
            }
            TOperationProgress::Report(position, count);
        }
    } catch (const std::exception &) {
        // The reading ends here; what was read stays.
    }
    return contacts;
}

QList<TContact> TGroupWiseConnection::SearchInAddressBooks(const QString &searchPattern,
                                                           const QStringList &AddressBooks)
{
    QList<TContact> contacts;
    const QString filter = GroupWiseFilters::NameSearch(fFirstNameFieldName, fLastNameFieldName, searchPattern);
    // When no filter can be built from the pattern, nothing is searched.
    if (filter.isEmpty())
        return contacts;
    const TGroupWiseFieldMap fields(TApplicationSettings::GetGroupWiseLanguage());

    const auto searchBook = [&](const TAutomationValue &book) {
        try {
            ForEachItem(book.Get(u"AddressBookEntries"_s).Call(u"Find"_s, {filter}),
                        [&](const TAutomationValue &entry) {
                            TContact contact = ContactFromFields(entry, fields);
                            // The display name is rebuilt to lead with the matched part; contacts
                            // that IsEmptyContact reports are dropped.
                            contact.DisplayName = SearchDisplayName(contact.FirstName, contact.LastName, searchPattern);
                            if (!contact.IsEmptyContact())
                                contacts.append(contact);
                        });
        } catch (const std::exception &) {
            // The book's search ends here; the other books still run.
        }
    };

    // No chosen books means the system address book only, and no cancel check is made for it.
    if (AddressBooks.isEmpty()) {
        searchBook(fRootAccount.Get(u"SystemAddressBook"_s));
        return contacts;
    }
    for (const QString &name : AddressBooks) {
        // A search the user has typed past is dropped anyway.
        if (TCancellation::Requested())
            break;
        TAutomationValue book;
        // A name the account cannot resolve is skipped, like an empty book.
        try {
            book = fRootAccount.Get(u"AddressBooks"_s).Call(u"Item"_s, {name});
        } catch (const std::exception &) {
            continue;
        }
        if (!book.IsEmpty())
            searchBook(book);
    }
    return contacts;
}

bool TGroupWiseConnection::SearchInAddressBooksByEMail(QList<TAddressBookContact> &contacts, const QString &email)
{
    const QString filter = GroupWiseFilters::EMailSearch(fEMailFieldName, email);
    if (filter.isEmpty())
        return false;

    QList<std::pair<QString, TAutomationValue>> books;
    const TAutomationValue accountBooks = fRootAccount.Get(u"AddressBooks"_s);
    // When the account lists any books, only those named in the settings are searched, under those
    // names. Otherwise the system book is searched under its own name.
    if (accountBooks.Get(u"Count"_s).ToInteger() > 0) {
        for (const QString &name : TApplicationSettings::GetAddressBooks()) {
            const TAutomationValue book = accountBooks.Call(u"Item"_s, {name});
            if (!book.IsEmpty())
                books.append({name, book});
        }
    } else {
        const TAutomationValue book = fRootAccount.Get(u"SystemAddressBook"_s);
        books.append({book.Get(u"Name"_s).ToText(), book});
    }

    // found turns true once any book has a hit, even a hit with no phone number, so the result can
    // be true with contacts unchanged.
    bool found = false;
    for (const auto &[name, book] : books) {
        TPhoneNumbers numbers;
        try {
            const TAutomationValue entries = book.Get(u"AddressBookEntries"_s).Call(u"Find"_s, {filter});
            if (entries.Get(u"Count"_s).ToInteger() > 0)
                found = true;
            ForEachItem(entries, [&](const TAutomationValue &entry) {
                ForEachItem(entry.Get(u"Fields"_s), [&](const TAutomationValue &field) {
                    QString kind;
                    // Only fields whose tag names a phone field are kept, with that field's name
                    // as the number's kind.
                    if (!TryGetPhoneFieldNameByID(FieldID(field), kind))
                        return;
                    // A blank number would become a recipient without one.
                    const QString number = field.Get(u"Value"_s).ToText();
                    if (!number.trimmed().isEmpty())
                        numbers.append({kind, number});
                });
            });
        } catch (const std::exception &) {
            // What the book gave so far, and whether it found the person, stay.
        }
        // Each book with numbers adds one contact holding every number from all of its matching
        // entries.
        if (!numbers.isEmpty())
            contacts.append(TAddressBookContact(name, numbers));
    }
    return found;
}

QList<TFieldDefinition> TGroupWiseConnection::GetFieldDefinitions(const TAddressBook &book)
{
    QList<TFieldDefinition> definitions;
    try {
        // The book is looked up by name again; a name the account no longer has gives an empty
        // list.
        const TAutomationValue found = fRootAccount.Get(u"AddressBooks"_s).Call(u"Item"_s, {book.Name});
        if (found.IsEmpty())
            return definitions;
        ForEachItem(found.Get(u"FieldDefinitions"_s), [&](const TAutomationValue &definition) {
            definitions.append(TFieldDefinition(FieldID(definition), definition.Get(u"Name"_s).ToText()));
        });
    } catch (const std::exception &) {
        // Like the other book reads: what was read stays.
    }
    return definitions;
}
