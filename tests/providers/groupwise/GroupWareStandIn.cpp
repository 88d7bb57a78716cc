#include "GroupWareStandIn.h"

#include "automation/AutomationError.h"
#include "automation/DispatchObject.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace GroupWareStandIn {

namespace {

// Identifiers under which Person stores first and last names, and from which Select reads them
// back for name searches.
constexpr qint32 kFirstNameId = 0x3A06001E;
constexpr qint32 kLastNameId = 0x3A11001E;

using Object = std::shared_ptr<TDispatchObject>;

Object NewObject()
{
    return std::make_shared<TDispatchObject>();
}

[[noreturn]] void Fail(const QString &what)
{
    throw EAutomationError(u"stand-in: "_s + what);
}

// A 1-based collection; `byName` answers Item with a text argument.
Object Collection(QList<TAutomationValue> items, std::function<TAutomationValue(const QString &)> byName = nullptr)
{
    // The items are captured by value: later changes to the source list do not reach this
    // collection.
    Object collection = NewObject();
    collection->DefineProperty(u"Count"_s, [items] { return TAutomationValue(qint64(items.size())); });
    collection->DefineMethod(u"Item"_s, [items, byName](const TAutomationArgs &args) {
        const TAutomationValue key = args.value(0);
        // A text key goes to byName only when one was given; any other key is taken as a 1-based
        // position.
        if (key.ValueKind() == TAutomationValue::Kind::Text && byName)
            return byName(key.ToText());
        const qint64 position = key.ToInteger();
        // Position 1 is the first item. Zero, a negative number or anything past Count throws, for
        // example Item(3) on two items fails with "no item 3".
        if (position < 1 || position > items.size())
            Fail(u"no item %1"_s.arg(position));
        return items.at(position - 1);
    });
    return collection;
}

Object FieldObject(const Field &field)
{
    Object object = NewObject();
    // Id, name and value are copied when the object is built, so each read returns those copies.
    object->DefineProperty(u"FieldID"_s, [id = field.Id] { return TAutomationValue(qint64(id)); });
    object->DefineProperty(u"Name"_s, [name = field.Name] { return TAutomationValue(name); });
    object->DefineProperty(u"Value"_s, [value = field.Value] { return TAutomationValue(value); });
    return object;
}

Object EntryObject(const Entry &entry)
{
    Object object = NewObject();
    object->DefineProperty(u"DisplayName"_s, [name = entry.DisplayName] { return TAutomationValue(name); });
    object->DefineProperty(u"EmailAddress"_s, [email = entry.EmailAddress] { return TAutomationValue(email); });
    object->DefineProperty(u"ObjType"_s, [type = entry.ObjType] { return TAutomationValue(type); });
    // Each read of Fields builds a new collection of new field objects from the entry's copied
    // fields.
    object->DefineProperty(u"Fields"_s, [fields = entry.Fields] {
        QList<TAutomationValue> items;
        for (const Field &field : fields)
            items.append(FieldObject(field));
        return TAutomationValue(Collection(items));
    });
    return object;
}

// Returns the value of the first field with this id, or an empty string when the entry has none.
QString ValueOf(const Entry &entry, qint32 id)
{
    for (const Field &field : entry.Fields) {
        if (field.Id == id)
            return field.Value;
    }
    return {};
}

// Splits on spaces, drops empty parts and tests each word, ignoring case. For example, "Anna
// Maria" with prefix "ma" matches through "Maria".
bool AWordBeginsWith(const QString &value, const QString &prefix)
{
    const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString &word) { return word.startsWith(prefix, Qt::CaseInsensitive); });
}

// The entries the filter selects; fails on a filter the client could not read.
QList<Entry> Select(const Model &model, const Book &book, const QString &filter)
{
    // Captures 1 and 3 are the first- and last-name field names, and captures 2 and 4 are the
    // prefixes without their trailing *. The whole filter must match, so an extra clause or an
    // unescaped quote makes it unreadable.
    static const QRegularExpression nameSearch(
        uR"re(^\(<([^>]*)> CONTAINS "([^"]*)\*"\) OR \(<([^>]*)> CONTAINS "([^"]*)\*"\)$)re"_s);
    static const QRegularExpression emailSearch(uR"re(^\(<([^>]*)> MATCHES "([^"]*)"\)$)re"_s);

    QList<Entry> selected;
    if (const QRegularExpressionMatch match = nameSearch.match(filter); match.hasMatch()) {
        // Field names are compared exactly, in case, with the Model's current names, so a filter
        // built for English names fails once the test switches the Model to German.
        if (match.captured(1) != model.FirstNameField || match.captured(3) != model.LastNameField)
            Fail(u"unknown field in "_s + filter);
        for (const Entry &entry : book.Entries) {
            // Either name qualifies, each tested against its own prefix: Anna Smith matches "sm"
            // through the last name alone.
            if (AWordBeginsWith(ValueOf(entry, kFirstNameId), match.captured(2)) ||
                AWordBeginsWith(ValueOf(entry, kLastNameId), match.captured(4)))
                selected.append(entry);
        }
        return selected;
    }
    if (const QRegularExpressionMatch match = emailSearch.match(filter); match.hasMatch()) {
        if (match.captured(1) != model.EMailField)
            Fail(u"unknown field in "_s + filter);
        for (const Entry &entry : book.Entries) {
            if (entry.EmailAddress.compare(match.captured(2), Qt::CaseInsensitive) == 0)
                selected.append(entry);
        }
        return selected;
    }
    // Fail never returns, so the function needs no return after it.
    Fail(u"unreadable filter "_s + filter);
}

Object BookObject(Model *model, const Book &book)
{
    Object object = NewObject();
    object->DefineProperty(u"Name"_s, [name = book.Name] { return TAutomationValue(name); });
    object->DefineProperty(u"ObjType"_s, [type = book.ObjType] { return TAutomationValue(type); });
    // The entries collection is rebuilt from the captured copy of the book on each read, and Find
    // is added to that collection.
    object->DefineProperty(u"AddressBookEntries"_s, [model, book] {
        QList<TAutomationValue> all;
        for (const Entry &entry : book.Entries)
            all.append(EntryObject(entry));
        Object entries = Collection(all);
        entries->DefineMethod(u"Find"_s, [model, book](const TAutomationArgs &args) {
            const QString filter = args.value(0).ToText();
            // The filter is recorded before the FindFails check and before Select, so refused and
            // unreadable searches are still counted.
            model->Filters.append(filter);
            if (book.FindFails)
                Fail(u"search refused"_s);
            QList<TAutomationValue> found;
            for (const Entry &entry : Select(*model, book, filter))
                found.append(EntryObject(entry));
            // The client gives no collection when nothing matches.
            return found.isEmpty() ? TAutomationValue() : TAutomationValue(Collection(found));
        });
        return TAutomationValue(entries);
    });
    // Each field definition becomes an object with FieldID and Name, in the book's order.
    object->DefineProperty(u"FieldDefinitions"_s, [definitions = book.FieldDefinitions] {
        QList<TAutomationValue> items;
        for (const auto &[id, name] : definitions) {
            Object definition = NewObject();
            definition->DefineProperty(u"FieldID"_s, [id = id] { return TAutomationValue(qint64(id)); });
            definition->DefineProperty(u"Name"_s, [name = name] { return TAutomationValue(name); });
            items.append(definition);
        }
        return TAutomationValue(Collection(items));
    });
    return object;
}

Object MessageObject(Model *model, const std::shared_ptr<Message> &message)
{
    // Throws before the member changes the message, so a failed Send leaves Sent false and a
    // failed Add records no recipient.
    const auto step = [model](const QString &name) {
        if (model->FailingSteps.contains(name))
            Fail(name + u" failed"_s);
    };
    Object object = NewObject();
    // A read-write property: the setter writes straight into the shared Message the test inspects.
    object->DefineProperty(
        u"Subject"_s, [message] { return TAutomationValue(message->Subject); },
        [message](const TAutomationValue &value) { message->Subject = value.ToText(); });
    object->DefineProperty(
        u"BodyText"_s, [message] { return TAutomationValue(message->BodyText); },
        [message](const TAutomationValue &value) { message->BodyText = value.ToText(); });
    // One recipients object per message object, returned by every read of Recipients.
    Object recipients = NewObject();
    recipients->DefineMethod(u"Add"_s, [message, step](const TAutomationArgs &args) {
        step(u"Add"_s);
        message->Recipients.append(args.value(0).ToText());
        return TAutomationValue();
    });
    recipients->DefineMethod(u"Resolve"_s, [message, step](const TAutomationArgs &) {
        step(u"Resolve"_s);
        message->Resolved = true;
        return TAutomationValue();
    });
    object->DefineProperty(u"Recipients"_s, [recipients] { return TAutomationValue(recipients); });
    object->DefineMethod(u"Send"_s, [message, step](const TAutomationArgs &) {
        step(u"Send"_s);
        message->Sent = true;
        return TAutomationValue();
    });
    object->DefineMethod(u"Delete"_s, [message, step](const TAutomationArgs &) {
        step(u"Delete"_s);
        message->Deleted = true;
        return TAutomationValue();
    });
    return object;
}

Object AccountObject(Model *model)
{
    Object messages = NewObject();
    messages->DefineMethod(u"Add"_s, [model](const TAutomationArgs &args) {
        if (model->FailingSteps.contains(u"Messages.Add"_s))
            Fail(u"no new message"_s);
        // The message is recorded in the Model before it is returned, so a test can see it even
        // when every later step fails.
        auto message = std::make_shared<Message>();
        message->MessageClass = args.value(0).ToText();
        model->Messages.append(message);
        return TAutomationValue(MessageObject(model, message));
    });
    Object mailbox = NewObject();
    mailbox->DefineProperty(u"Messages"_s, [messages] { return TAutomationValue(messages); });

    Object account = NewObject();
    account->DefineProperty(u"MailBox"_s, [mailbox] { return TAutomationValue(mailbox); });
    // Built from SystemBook on each read, so entries set after login are still found.
    account->DefineProperty(u"SystemAddressBook"_s,
                            [model] { return TAutomationValue(BookObject(model, model->SystemBook)); });
    account->DefineProperty(u"AddressBooks"_s, [model] {
        QList<TAutomationValue> books;
        for (const Book &book : model->Books)
            books.append(BookObject(model, book));
        // Looks up a book by name, ignoring case, and returns the first match. An unknown name
        // gives an empty value instead of a failure.
        return TAutomationValue(Collection(books, [model](const QString &name) {
            for (const Book &book : model->Books) {
                if (book.Name.compare(name, Qt::CaseInsensitive) == 0)
                    return TAutomationValue(BookObject(model, book));
            }
            return TAutomationValue();
        }));
    });
    return account;
}

} // namespace

// Counts sessions; the lambdas capture this, so the Model must outlive every object the session
// hands out.
TAutomationObjectPtr Model::CreateSession()
{
    ++Sessions;
    Object session = NewObject();
    session->DefineMethod(u"Login"_s, [this](const TAutomationArgs &) {
        ++Logins;
        // When LoginGivesAccount is false, Login still counts but returns an empty value instead
        // of an account.
        return LoginGivesAccount ? TAutomationValue(AccountObject(this)) : TAutomationValue();
    });
    session->DefineProperty(u"MajorVersion"_s, [this] { return TAutomationValue(MajorVersion); });
    session->DefineMethod(u"Quit"_s, [this](const TAutomationArgs &) {
        ++Quits;
        return TAutomationValue();
    });
    return session;
}

// DisplayName joins the names with a space and trims, so Person("Sales", "") gives "Sales". Name
// fields are added only when non-empty, and the phone fields come after them.
Entry Person(const QString &firstName, const QString &lastName, const QList<Field> &phones)
{
    Entry entry;
    entry.DisplayName = QStringList{firstName, lastName}.join(u' ').trimmed();
    if (!firstName.isEmpty())
        entry.Fields.append({kFirstNameId, u"First Name"_s, firstName});
    if (!lastName.isEmpty())
        entry.Fields.append({kLastNameId, u"Last Name"_s, lastName});
    entry.Fields += phones;
    return entry;
}

} // namespace GroupWareStandIn
