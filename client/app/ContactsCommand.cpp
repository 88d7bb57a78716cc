/*
 * Runs the contacts subcommand of the command-line client. It checks the arguments against the
 * books, list and search forms, builds a provider session and prints address books or contacts as
 * tab-separated lines. The session's error, missing-book and notice signals are routed to the
 * error stream before the mail connection is checked, so messages raised during that check reach
 * the user. Every provider operation goes through Finish, which blocks until the operation ends
 * and turns a failure into a message and exit code 1. Results are read from the operation only
 * after that.
 */
#include "app/ContactsCommand.h"

#include "common/Pagora.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Exit codes as the header states them: 0 done, 1 the provider failed or has no books, 2 usage.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli contacts books\n"
                      "       pagora-cli contacts list BOOK\n"
                      "       pagora-cli contacts search TEXT [--book BOOK ...]\n"
                      "A contact line holds the display name, the e-mail address and each number that can\n"
                      "receive an SMS as KIND=NUMBER, separated by tabs. search looks in the books of the\n"
                      "AddressBooks setting unless --book names others.");
}

// A field of a tab-separated line: tabs and line breaks become blanks.
QString Field(QString text)
{
    // Replaces characters in the copy taken by value, so a name such as "A<TAB>B" becomes "A B"
    // and cannot split one contact line into extra fields.
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// Display name and e-mail come first, then one KIND=NUMBER field for each pair from
// GetPhoneNumbers. For example, name Ann, e-mail M and the pair (mobile, 123) give
// "Ann<TAB>M<TAB>mobile=123".
QString ContactLine(const TContact &contact)
{
    QStringList fields = {Field(contact.DisplayName), Field(contact.EMailAddress)};
    for (const auto &[kind, number] : contact.GetPhoneNumbers())
        fields.append(Field(kind) + u'=' + Field(number));
    return fields.join(u'\t');
}

// Runs the operation to its end; false with the provider's message on `err`.
// The operation is deleted later, by the event loop, so its result can still
// be read.
bool Finish(TProviderOperation *operation, QTextStream &err)
{
    // Wait blocks until the operation ends. Any status other than Succeeded counts as failure, and
    // an empty provider error is replaced by a generic message.
    operation->Wait();
    if (operation->Status() == TProviderOperation::TStatus::Succeeded)
        return true;
    err << (operation->Error().isEmpty() ? Pagora::tr("The provider did not answer.") : operation->Error()) << Qt::endl;
    return false;
}

} // namespace

int RunContactsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err, TMailConnectionPtr connection)
{
    // value(0) yields an empty string when no arguments are given; that fails every form below and
    // prints the usage text.
    const QString command = arguments.value(0);
    if (command == "--help"_L1 || command == "-h"_L1) {
        out << Usage() << Qt::endl;
        return kDone;
    }
    // The counts include the subcommand word: books takes nothing, list exactly one book, and
    // search the text plus any option words, which are checked below.
    const bool wellFormed = (command == "books"_L1 && arguments.size() == 1) ||
                            (command == "list"_L1 && arguments.size() == 2) ||
                            (command == "search"_L1 && arguments.size() >= 2);
    if (!wellFormed) {
        err << Usage() << Qt::endl;
        return kUsage;
    }
    const QString argument = arguments.value(1);
    QStringList books;
    bool booksGiven = false;
    // Options start after the subcommand and its argument, so only search can reach this loop with
    // words left. For example, "search Jo --book A --book B" gives the books A and B.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option != "--book"_L1) {
            err << Pagora::tr("Unknown option \"%1\".").arg(option) << Qt::endl << Usage() << Qt::endl;
            return kUsage;
        }
        if (i + 1 >= arguments.size()) {
            err << Pagora::tr("The option %1 needs a value.").arg(option) << Qt::endl << Usage() << Qt::endl;
            return kUsage;
        }
        // The pre-increment consumes the value, so the loop resumes after it.
        books.append(arguments[++i]);
        booksGiven = true;
    }

    TProviderSession session;
    // The factory ignores its int argument and returns the given connection every time, replacing
    // the configured provider.
    if (connection)
        session.SetConnectionFactory([connection](int) { return connection; });
    // A provider without address books fails here with exit code 1, before any connection is
    // checked.
    if (!session.Capabilities().HasAddressBooks) {
        err << Pagora::tr("The provider %1 has no address books.").arg(session.ConnectionName()) << Qt::endl;
        return kFailed;
    }
    // The session reports why the provider cannot be used.
    QObject::connect(&session, &TProviderSession::ErrorRequested,
                     [&err](const QString &text) { err << text << Qt::endl; });
    QObject::connect(&session, &TProviderSession::BooksNotFound, [&err](const QStringList &books) {
        err << TProviderSession::BooksNotFoundMessage(books) << Qt::endl;
    });
    QObject::connect(&session, &TProviderSession::BooksNotice,
                     [&err](const QString &text) { err << text << Qt::endl; });
    // A failed check returns 1 without printing anything here; the only messages are those the
    // session emits through the signals connected above.
    if (!session.CheckMailConnection(false, true))
        return kFailed;

    if (command == "books"_L1) {
        TProviderOperation *operation = session.GetAddressBookList();
        if (!Finish(operation, err))
            return kFailed;
        // The result is read as a list of books here and as a list of contacts below, matching the
        // operation that was started.
        for (const TAddressBook &book : operation->Result<QList<TAddressBook>>())
            out << Field(book.Name) << Qt::endl;
        return kDone;
    }

    TProviderOperation *operation = nullptr;
    if (command == "list"_L1) {
        operation = session.GetContactsFromAddressBook(argument);
    } else {
        // An explicit --book list replaces the AddressBooks setting entirely; the setting is read
        // only when no --book was given.
        if (!booksGiven)
            books = TApplicationSettings::GetAddressBooks();
        operation = session.SearchInAddressBooks(argument, books);
    }
    if (!Finish(operation, err))
        return kFailed;
    for (const TContact &contact : operation->Result<QList<TContact>>())
        out << ContactLine(contact) << Qt::endl;
    return kDone;
}
