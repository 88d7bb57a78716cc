/*
 * Builds and runs the discussion-thread dialog: a phone box with the composition window's
 * autocomplete, an address-book button, a From and To date pair, and a send button. The
 * autocomplete is wired both ways to the phone box: box edits and arrow keys go in, and hide,
 * clear and show-contact commands come back, while its busy signal pushes or pops the
 * application's wait cursor. Sending checks the period, then turns the box's text into numbers
 * against the stored groups, and passes a TDiscussionThreadRequest to SendServiceRequest. The
 * destructor cuts the box off from the dialog and pops the wait cursor left by a search still
 * running.
 */
#include "gateway/ui/frmDiscussionThread.h"

#include "addressbook/ui/frmAddress.h"
#include "common/Pagora.h"
#include "common/ui/MessageBox.h"
#include "gateway/DiscussionThreadRequest.h"
#include "gateway/ServiceRequestChecks.h"
#include "gateway/ui/ServiceRequestSending.h"
#include "recipients/RecipientAutocomplete.h"
#include "recipients/ui/PhonesBox.h"
#include "session/ProviderSession.h"
#include "settings/TranslationCatalogue.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

TfrmDiscussionThread::TfrmDiscussionThread(QWidget *owner, TDBConnection *database, TProviderSession &session)
    : QDialog(owner), fDatabase(database), fSession(session)
{
    setObjectName(u"TfrmDiscussionThread"_s);

    UphbPhones = new TPhonesBox(this);
    UphbPhones->setObjectName(u"UphbPhones"_s);
    UlPhones = new QLabel(this);
    // Each label's buddy lets its mnemonic move the focus to the field it names.
    UlPhones->setBuddy(UphbPhones);
    UbtnAddressBook = new QToolButton(this);
    UbtnAddressBook->setObjectName(u"UbtnAddressBook"_s);
    UbtnAddressBook->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The local groups are there with every provider.
    UbtnAddressBook->setVisible(true);
    UdtpFrom = new QDateEdit(this);
    UdtpFrom->setObjectName(u"UdtpFrom"_s);
    UdtpFrom->setCalendarPopup(true);
    UlFrom = new QLabel(this);
    UlFrom->setBuddy(UdtpFrom);
    UdtpTo = new QDateEdit(this);
    UdtpTo->setObjectName(u"UdtpTo"_s);
    UdtpTo->setCalendarPopup(true);
    UlTo = new QLabel(this);
    UlTo->setBuddy(UdtpTo);
    UbtnSendRequest = new QPushButton(this);
    UbtnSendRequest->setObjectName(u"UbtnSendRequest"_s);
    UbtnSendRequest->setDefault(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(UlPhones, 0, 0, 1, 5);
    grid->addWidget(UphbPhones, 1, 0, 1, 4);
    grid->addWidget(UbtnAddressBook, 1, 4);
    grid->addWidget(UlFrom, 2, 0);
    grid->addWidget(UdtpFrom, 2, 1);
    grid->addWidget(UlTo, 2, 2);
    grid->addWidget(UdtpTo, 2, 3);
    grid->addWidget(UbtnSendRequest, 3, 3, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The grid is fixed to its size hint, so this width sets how wide the phone box and the whole
    // window are.
    UphbPhones->setMinimumWidth(360);

    // The same autocomplete as the composition window, whatever the
    // provider's state.
    fAutocomplete = new TRecipientAutocomplete({
                                                   [] { return true; },
                                                   [this] { return UphbPhones->hasFocus(); },
                                                   [this] { return UphbPhones->text(); },
                                                   [this] { return TRecipientGroups::FromStore(fDatabase); },
                                               },
                                               fSession, this);
    connect(UphbPhones, &TPhonesBox::OnChange, fAutocomplete, &TRecipientAutocomplete::BoxChanged);
    connect(UphbPhones, &TPhonesBox::OnArrowDown, fAutocomplete, &TRecipientAutocomplete::ArrowDown);
    connect(UphbPhones, &TPhonesBox::OnArrowUp, fAutocomplete, &TRecipientAutocomplete::ArrowUp);
    connect(fAutocomplete, &TRecipientAutocomplete::HidePhoneList, UphbPhones, &TPhonesBox::HidePhoneList);
    connect(fAutocomplete, &TRecipientAutocomplete::ClearPhoneList, UphbPhones, &TPhonesBox::ClearPhoneBox);
    connect(fAutocomplete, &TRecipientAutocomplete::ShowContact, UphbPhones, &TPhonesBox::ShowFoundContact);
    // Each start pushes a wait cursor and each stop pops one, so starts and stops must come in
    // pairs to leave the cursor as it was.
    connect(fAutocomplete, &TRecipientAutocomplete::SearchBusy, this, [](bool running) {
        if (running)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    connect(UbtnSendRequest, &QPushButton::clicked, this, &TfrmDiscussionThread::UbtnSendRequestClick);
    connect(UbtnAddressBook, &QToolButton::clicked, this, &TfrmDiscussionThread::UbtnAddressBookClick);

    // The default period is the last seven days through today, e.g. today the 10th gives the 3rd
    // to the 10th.
    const QDate today = QDate::currentDate();
    UdtpTo->setDate(today);
    UdtpFrom->setDate(today.addDays(-7));
    Translate();
}

TfrmDiscussionThread::~TfrmDiscussionThread()
{
    // The box commits when it loses the focus, which closing still does.
    disconnect(UphbPhones, nullptr, this, nullptr);
    // A search still running has pushed a wait cursor that no stop signal will pop now, so it is
    // popped here.
    if (fAutocomplete && fAutocomplete->SearchRunning())
        QApplication::restoreOverrideCursor();
}

void TfrmDiscussionThread::Translate()
{
    setWindowTitle(Pagora::tr("Discussion thread"));
    UlPhones->setText(Pagora::tr("Phone numbers:"));
    UbtnAddressBook->setToolTip(Pagora::tr("Get phone numbers from Address Book"));
    UlFrom->setText(Pagora::tr("From"));
    UlTo->setText(Pagora::tr("to"));
    UbtnSendRequest->setText(Pagora::tr("Send request"));
    UphbPhones->ChangeLanguage(TTranslationCatalogue::CurrentLanguage());
    const QLocale locale(TTranslationCatalogue::CurrentLanguage());
    for (QDateEdit *picker : {UdtpFrom, UdtpTo}) {
        picker->setLocale(locale);
        picker->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    }
}

void TfrmDiscussionThread::changeEvent(QEvent *event)
{
    // A language change that arrives before the widgets exist is skipped instead of touching null
    // pointers.
    if (event->type() == QEvent::LanguageChange && UlPhones)
        Translate();
    QDialog::changeEvent(event);
}

void TfrmDiscussionThread::UbtnAddressBookClick()
{
    // The book's numbers replace the box's entries, as in the composition
    // window.
    TfrmAddress address(this, fSession, UphbPhones->GetPhones(), fDatabase);
    if (address.exec() != QDialog::Accepted)
        return;
    // The entries are cleared before the chosen ones are added, so nothing is listed twice, and
    // the box's text is rebuilt once at the end.
    UphbPhones->ClearContactList();
    for (const QString &item : address.GetAddress())
        UphbPhones->AddContactItem(item);
    UphbPhones->UpdateText();
}

void TfrmDiscussionThread::UbtnSendRequestClick()
{
    // A bad period is an error and stops the send before the numbers are looked at.
    if (const QString problem = ServiceRequestChecks::Period(UdtpFrom->date(), UdtpTo->date()); !problem.isEmpty()) {
        TMessageBox::Error(this, problem);
        return;
    }
    QList<TRecipientAddress> numbers;
    // The check fills `numbers` from the typed text, resolving names through the stored groups,
    // and returns a non-empty text when they cannot be used.
    if (const QString problem =
            ServiceRequestChecks::ThreadNumbers(UphbPhones->GetText(), numbers, TRecipientGroups::FromStore(fDatabase));
        !problem.isEmpty()) {
        TMessageBox::Warning(this, problem);
        return;
    }
    const TDiscussionThreadRequest request(UdtpFrom->date(), UdtpTo->date(), numbers);
    // On failure the dialog stays open with its entries, so the user can try again.
    if (SendServiceRequest(this, fSession, TDiscussionThreadRequest::Subject(), request.ToXmlString(),
                           Pagora::tr("Discussion thread request was sent successfully.") + u"\r\n"_s +
                               Pagora::tr("Please check your mailbox."),
                           Pagora::tr("Discussion thread request could not be sent.") + u"\r\n"_s +
                               Pagora::tr("Please check settings or contact your system administrator.")))
        accept();
}
