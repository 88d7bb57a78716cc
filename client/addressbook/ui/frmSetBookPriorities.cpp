/*
 * Edits, for each address book, an ordered list of phone-field identifiers, and on OK saves the
 * lists that changed to the store. Loading is asynchronous. The constructor asks the session for
 * the book list. BooksArrived then requests the field definitions of every kept book, and
 * FieldsArrived counts the answers until Fill can build one TPhoneBook per book and enable the
 * controls. A failure cancels every operation that still exists and shows the error. After
 * loading, the combo box picks a book, Refresh lists that book's phone fields and
 * RefreshPriorities its priority list, and the four arrow buttons change the selected TPhoneBook
 * and redraw the list.
 */
#include "addressbook/ui/frmSetBookPriorities.h"

#include "addressbook/ui/IconsComboBox.h"
#include "common/Pagora.h"
#include "session/ProviderSession.h"
#include "store/DBConnection.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The item data role that holds a field's identifier in both lists.
constexpr int kFieldRole = Qt::UserRole;

} // namespace

TfrmSetBookPriorities::TfrmSetBookPriorities(QWidget *owner, TProviderSession &session, TDBConnection &store,
                                             const QString &bookName)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), fSession(session), fDB(store),
      fInitBookName(bookName)
{
    setObjectName(u"frmSetBookPriorities"_s);
    setWindowTitle(Pagora::tr("Set default field priorities for address book"));
    resize(440, 328);

    auto *layout = new QGridLayout(this);
    auto *bookLabel = new QLabel(Pagora::tr("Address book"), this);
    UcbbBooks = new TIconsComboBox(this);
    UcbbBooks->setObjectName(u"UcbbBooks"_s);
    UcbbBooks->SetImageList(TIconsComboBox::BookTypeImages());
    bookLabel->setBuddy(UcbbBooks);
    layout->addWidget(bookLabel, 0, 0);
    layout->addWidget(UcbbBooks, 0, 1, 1, 3);

    auto *fieldsLabel = new QLabel(Pagora::tr("Available phone fields"), this);
    UlstFields = new QListWidget(this);
    UlstFields->setObjectName(u"UlstFields"_s);
    // Only the list of available fields is sorted; the priority list keeps its stored order.
    UlstFields->setSortingEnabled(true);
    fieldsLabel->setBuddy(UlstFields);
    auto *priorityLabel = new QLabel(Pagora::tr("Priorities for selected address book"), this);
    UlstPriority = new QListWidget(this);
    UlstPriority->setObjectName(u"UlstPriority"_s);
    priorityLabel->setBuddy(UlstPriority);
    layout->addWidget(fieldsLabel, 1, 0);
    layout->addWidget(priorityLabel, 1, 2);
    layout->addWidget(UlstFields, 2, 0);
    layout->addWidget(UlstPriority, 2, 2);

    // These buttons show only an icon, so the tip also supplies the accessible name.
    const auto arrowButton = [this](const QString &name, QStyle::StandardPixmap icon, const QString &tip) {
        auto *button = new QPushButton(style()->standardIcon(icon), QString(), this);
        button->setObjectName(name);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        return button;
    };
    UbtnAddPhoneNumbers = arrowButton(u"UbtnAddPhoneNumbers"_s, QStyle::SP_ArrowRight, Pagora::tr("Add"));
    UbtnRemove = arrowButton(u"UbtnRemove"_s, QStyle::SP_ArrowLeft, Pagora::tr("Remove"));
    UbtnUp = arrowButton(u"UbtnUp"_s, QStyle::SP_ArrowUp, Pagora::tr("Up"));
    UbtnDown = arrowButton(u"UbtnDown"_s, QStyle::SP_ArrowDown, Pagora::tr("Down"));
    auto *middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(UbtnAddPhoneNumbers);
    middle->addWidget(UbtnRemove);
    middle->addStretch(1);
    layout->addLayout(middle, 2, 1);
    auto *right = new QVBoxLayout;
    right->addStretch(1);
    right->addWidget(UbtnUp);
    right->addWidget(UbtnDown);
    right->addStretch(1);
    layout->addLayout(right, 2, 3);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(Pagora::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"UbtnOk"_s);
    ok->setDefault(true);
    buttons->addButton(Pagora::tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(u"UbtnCancel"_s);
    // OK runs UbtnOkClick, which saves and then accepts; Cancel rejects, and the edits made in
    // fPhonebooks are simply dropped.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSetBookPriorities::UbtnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 4, 0, 1, 4);
    UlState = new QLabel(Pagora::tr("Loading books..."), this);
    UlState->setObjectName(u"UlState"_s);
    UlState->setWordWrap(true);
    // A failure may quote a server: shown as text, never as markup.
    UlState->setTextFormat(Qt::PlainText);
    layout->addWidget(UlState, 3, 0, 1, 4);

    connect(UbtnAddPhoneNumbers, &QPushButton::clicked, this, &TfrmSetBookPriorities::UbtnAddPhoneNumbersClick);
    connect(UlstFields, &QListWidget::itemActivated, this, &TfrmSetBookPriorities::UbtnAddPhoneNumbersClick);
    connect(UbtnRemove, &QPushButton::clicked, this, &TfrmSetBookPriorities::UbtnRemoveClick);
    connect(UlstPriority, &QListWidget::itemActivated, this, &TfrmSetBookPriorities::UbtnRemoveClick);
    connect(UbtnUp, &QPushButton::clicked, this, &TfrmSetBookPriorities::UbtnUpClick);
    connect(UbtnDown, &QPushButton::clicked, this, &TfrmSetBookPriorities::UbtnDownClick);

    // The window shows at once; the provider's answers fill it in.
    for (QWidget *widget : {static_cast<QWidget *>(UcbbBooks), static_cast<QWidget *>(UlstFields),
                            static_cast<QWidget *>(UlstPriority), static_cast<QWidget *>(ok)})
        widget->setEnabled(false);
    // Each operation is tracked through a QPointer, so LoadFailed and the destructor can cancel
    // the ones still alive.
    TProviderOperation *list = session.GetAddressBookList();
    fOperations.append(list);
    connect(list, &TProviderOperation::Succeeded, this,
            [this, list] { BooksArrived(list->Result<QList<TAddressBook>>()); });
    connect(list, &TProviderOperation::Failed, this, &TfrmSetBookPriorities::LoadFailed);
}

// Any operation that has already been deleted shows up as a null QPointer and is skipped.
TfrmSetBookPriorities::~TfrmSetBookPriorities()
{
    for (const QPointer<TProviderOperation> &operation : std::as_const(fOperations)) {
        if (operation)
            operation->Cancel();
    }
}

void TfrmSetBookPriorities::BooksArrived(const QList<TAddressBook> &books)
{
    for (const TAddressBook &book : books) {
        // Books whose BookType is 0 are left out of the whole window.
        if (book.BookType != 0)
            fBooks.append(book);
    }
    // fFields gets one slot per kept book, so answers can be stored at their book's index whatever
    // order they arrive in.
    fFields.resize(fBooks.size());
    fFieldsPending = int(fBooks.size());
    // When no book is kept, no request is made, and Fill runs at once with an empty combo box.
    if (fFieldsPending == 0) {
        Fill();
        return;
    }
    // Asked all at once: the session answers them in order.
    for (int index = 0; index < fBooks.size(); ++index) {
        // The captured index ties each answer to its book.
        TProviderOperation *fields = fSession.GetFieldDefinitions(fBooks.at(index));
        fOperations.append(fields);
        connect(fields, &TProviderOperation::Succeeded, this,
                [this, fields, index] { FieldsArrived(index, fields->Result<QList<TFieldDefinition>>()); });
        connect(fields, &TProviderOperation::Failed, this, &TfrmSetBookPriorities::LoadFailed);
    }
}

void TfrmSetBookPriorities::FieldsArrived(int index, const QList<TFieldDefinition> &fields)
{
    fFields[index] = fields;
    // Fill runs when the last answer arrives. With 3 books the counter goes 3, 2, 1, 0, and Fill
    // runs on the third answer.
    if (--fFieldsPending == 0)
        Fill();
}

void TfrmSetBookPriorities::LoadFailed(const QString &error)
{
    // One failure cancels every remaining request. The controls were never enabled, so OK cannot
    // save partial data.
    for (const QPointer<TProviderOperation> &operation : std::as_const(fOperations)) {
        if (operation)
            operation->Cancel();
    }
    fLoading = false;
    UlState->setText(Pagora::tr("The address books could not be read: %1").arg(error));
}

void TfrmSetBookPriorities::Fill()
{
    int initial = 0;
    for (int index = 0; index < fBooks.size(); ++index) {
        const TAddressBook &book = fBooks.at(index);
        // Each book starts from the priority list stored for its name.
        const QList<qint32> priorities = fDB.GetPhonePriorities(book.Name, QString());
        QList<TFieldDefinition> phoneFields;
        for (const TFieldDefinition &field : std::as_const(fFields.at(index))) {
            // Only fields that the store treats as phone fields are offered.
            if (fDB.IsPhoneField(field.ID()))
                phoneFields.append(field);
        }
        // fPhonebooks is kept in the same order as the combo entries, which is what lets
        // SelectedBook index it by currentIndex.
        fPhonebooks.append(TPhoneBook(book.Name, priorities, phoneFields));
        UcbbBooks->AddBook(book.Name, TIconsComboBox::BookTypeImage(book.BookType));
        // The book passed in is preselected; when no book has that name, the first book is used.
        if (book.Name == fInitBookName)
            initial = UcbbBooks->count() - 1;
    }
    if (UcbbBooks->count() > 0) {
        UcbbBooks->setCurrentIndex(initial);
        // Refresh is called directly because the signal is connected only afterwards, so the first
        // selection is not refreshed twice.
        Refresh();
    }
    connect(UcbbBooks, &QComboBox::currentIndexChanged, this, &TfrmSetBookPriorities::Refresh);
    fLoading = false;
    UlState->setVisible(false);
    for (QWidget *widget :
         {static_cast<QWidget *>(UcbbBooks), static_cast<QWidget *>(UlstFields), static_cast<QWidget *>(UlstPriority)})
        widget->setEnabled(true);
    // The OK button has no member, so it is looked up by the object name given to it in the
    // constructor.
    if (auto *ok = findChild<QPushButton *>(u"UbtnOk"_s))
        ok->setEnabled(true);
}

TPhoneBook *TfrmSetBookPriorities::SelectedBook()
{
    const int index = UcbbBooks->currentIndex();
    // Returns null while the combo box is empty or has nothing selected.
    return index >= 0 && index < fPhonebooks.size() ? &fPhonebooks[index] : nullptr;
}

void TfrmSetBookPriorities::Refresh()
{
    RefreshPriorities();
    UlstFields->clear();
    if (const TPhoneBook *book = SelectedBook()) {
        for (const TFieldDefinition &field : book->FieldDefinitions()) {
            auto *item = new QListWidgetItem(field.LocalName());
            item->setData(kFieldRole, field.ID());
            UlstFields->addItem(item);
        }
        // Selecting the first field lets Add work without another click.
        UlstFields->setCurrentRow(0);
    }
}

void TfrmSetBookPriorities::RefreshPriorities()
{
    UlstPriority->clear();
    const TPhoneBook *book = SelectedBook();
    if (!book)
        return;
    // Identifiers the book does not offer stay in its list but are not shown.
    for (const qint32 id : book->FieldPriorities()) {
        // The search runs over the book's definitions in priority order, so the list follows
        // FieldPriorities and shows each identifier's local name.
        for (const TFieldDefinition &field : book->FieldDefinitions()) {
            if (field.ID() == id) {
                auto *item = new QListWidgetItem(field.LocalName());
                item->setData(kFieldRole, id);
                UlstPriority->addItem(item);
                break;
            }
        }
    }
}

void TfrmSetBookPriorities::SelectPriority(int row)
{
    if (row >= 0 && row < UlstPriority->count())
        UlstPriority->setCurrentRow(row);
}

void TfrmSetBookPriorities::UbtnAddPhoneNumbersClick()
{
    TPhoneBook *book = SelectedBook();
    const QListWidgetItem *field = UlstFields->currentItem();
    if (!book || !field)
        return;
    const qint32 id = field->data(kFieldRole).toInt();
    // The list is rebuilt, and then the row holding the added identifier is selected.
    book->FieldAdd(id);
    RefreshPriorities();
    for (int row = 0; row < UlstPriority->count(); ++row) {
        if (UlstPriority->item(row)->data(kFieldRole).toInt() == id)
            SelectPriority(row);
    }
}

void TfrmSetBookPriorities::UbtnRemoveClick()
{
    TPhoneBook *book = SelectedBook();
    const int row = UlstPriority->currentRow();
    // A row of -1 means nothing is selected in the priority list.
    if (!book || row < 0)
        return;
    book->FieldRemove(UlstPriority->item(row)->data(kFieldRole).toInt());
    RefreshPriorities();
    // The selection moves to the row above. Removing row 2 selects row 1; removing row 0 selects
    // the new row 0, if there is one.
    SelectPriority(row > 0 ? row - 1 : 0);
}

void TfrmSetBookPriorities::UbtnUpClick()
{
    TPhoneBook *book = SelectedBook();
    const int row = UlstPriority->currentRow();
    // The top row cannot move up.
    if (!book || row < 1)
        return;
    book->FieldMoveUp(UlstPriority->item(row)->data(kFieldRole).toInt());
    RefreshPriorities();
    // The selection follows the field that was moved.
    SelectPriority(row - 1);
}

void TfrmSetBookPriorities::UbtnDownClick()
{
    TPhoneBook *book = SelectedBook();
    const int row = UlstPriority->currentRow();
    // The last row cannot move down.
    if (!book || row < 0 || row >= UlstPriority->count() - 1)
        return;
    book->FieldMoveDown(UlstPriority->item(row)->data(kFieldRole).toInt());
    RefreshPriorities();
    SelectPriority(row + 1);
}

void TfrmSetBookPriorities::UbtnOkClick()
{
    // Only books whose list changed are written back to the store.
    for (const TPhoneBook &book : std::as_const(fPhonebooks)) {
        if (book.IsChanged())
            fDB.SavePhonePrioritiesForBook(book.Name(), book.FieldPriorities());
    }
    accept();
}
