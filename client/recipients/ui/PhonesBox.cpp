#include "recipients/ui/PhonesBox.h"

#include "common/Pagora.h"
#include "recipients/ui/PhoneListForm.h"
#include "recipients/ui/sContactListForm.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

TPhonesBox::TPhonesBox(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(u"PhonesBox"_s);
    fContactListWnd = new TsContactListForm(this);
    fNoticeTimer = new QTimer(this);
    fNoticeTimer->setObjectName(u"PhonesBoxNoticeTimer"_s);
    fNoticeTimer->setSingleShot(true);
    connect(fNoticeTimer, &QTimer::timeout, this, &TPhonesBox::HideNotice);

    connect(this, &QLineEdit::textChanged, this, &TPhonesBox::Change);
    connect(fContactListWnd, &TsContactListForm::OnDblClickItem, this, &TPhonesBox::ContactListDblClick);
    connect(fContactListWnd, &TsContactListForm::ItemsAboutToBeDeleted, this, &TPhonesBox::RememberEntries);
    connect(fContactListWnd, &TsContactListForm::ItemsChanged, this, &TPhonesBox::EntriesUpdated);
    EntriesUpdated();
}

namespace {

// The pieces a recipients text holds, as typing it would commit them: at ";"
// when there is one, otherwise at ",". `rest` gets what follows the last
// separator (the entry still being typed).
// The number part of an entry as it was written: between "<" and ">" when
// both stand in that order, otherwise the whole entry. The user recognises
// this, not the key the entries are compared by.
QString TypedNumber(const QString &item)
{
    const qsizetype open = item.indexOf(u'<');
    const qsizetype close = item.indexOf(u'>', open + 1);
    if (open >= 0 && close > open)
        return item.mid(open + 1, close - open - 1).trimmed();
    return item.trimmed();
}

QStringList SplitPieces(const QString &text, QString &rest)
{
    QStringList pieces;
    rest = text;
    for (;;) {
        const QChar separator = rest.contains(u';') ? u';' : u',';
        const qsizetype at = rest.indexOf(separator);
        if (at < 0)
            break;
        if (const QString piece = rest.left(at).trimmed(); !piece.isEmpty())
            pieces.append(piece);
        rest = rest.mid(at + 1);
    }
    return pieces;
}

} // namespace

TPhoneListForm *TPhonesBox::PhoneListWnd() const
{
    if (!fPhoneListWnd) {
        auto *self = const_cast<TPhonesBox *>(this);
        fPhoneListWnd = new TPhoneListForm(self);
        connect(fPhoneListWnd, &TPhoneListForm::OnDblClickItem, self, &TPhonesBox::PhoneListChosen);
    }
    return fPhoneListWnd;
}

QLabel *TPhonesBox::NoticeWindow() const
{
    if (!fNoticeWnd) {
        fNoticeWnd = new QLabel(const_cast<TPhonesBox *>(this),
                                Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        fNoticeWnd->setObjectName(u"PhonesBoxNotice"_s);
        fNoticeWnd->setAttribute(Qt::WA_ShowWithoutActivating);
        fNoticeWnd->setPalette(QToolTip::palette());
        fNoticeWnd->setAutoFillBackground(true);
        fNoticeWnd->setIndent(3);
        fNoticeWnd->setTextFormat(Qt::PlainText);
    }
    return fNoticeWnd;
}

TPhonesBox::~TPhonesBox()
{
    if (fControl)
        fControl->removeEventFilter(this);
}

// --- entries ---

void TPhonesBox::AddContactItem(const QString &item)
{
    if (item.isEmpty())
        return;
    if (fContactListWnd->AddItem(item) == TAddItemResult::airAlreadyExists)
        ShowDuplicateNotices({item});
}

void TPhonesBox::AddContactItems(const QStringList &items)
{
    if (const QStringList refused = fContactListWnd->AddItems(items); !refused.isEmpty())
        ShowDuplicateNotices(refused);
}

QString TPhonesBox::GetText()
{
    CommitTyped();
    return JoinedEntries();
}

QString TPhonesBox::JoinedEntries() const
{
    return fContactListWnd->Items().join(u"; "_s);
}

QString TPhonesBox::ShownText() const
{
    QStringList shown = fContactListWnd->Items();
    const QString typed = text().trimmed();
    if (!typed.isEmpty() && text() != JoinedEntries())
        shown.append(typed);
    return shown.join(u"; "_s);
}

void TPhonesBox::SetText(const QString &str)
{
    const bool previous = fNoChanges;
    fNoChanges = true;
    setText(str);
    fNoChanges = previous;
}

void TPhonesBox::UpdateText()
{
    // While the box has the focus its text is the entry being typed: the
    // entries show in their window instead.
    if (fEditing) {
        if (!text().isEmpty() && text() == JoinedEntries())
            SetText(QString());
        ShowContactList();
        return;
    }
    SetText(JoinedEntries());
}

QStringList TPhonesBox::GetPhones()
{
    CommitTyped();
    return fContactListWnd->Items();
}

void TPhonesBox::CommitTyped()
{
    CommitText(fEditing);
}

void TPhonesBox::CommitText(bool typing)
{
    const QString typed = text();
    // The entries shown joined (no focus) are no typing.
    if (typed == JoinedEntries())
        return;
    QString rest;
    QStringList pieces = SplitPieces(typed, rest);
    if (!rest.trimmed().isEmpty())
        pieces.append(rest.trimmed());
    // Without the focus the text stands for every entry: a text put there
    // from outside replaces them.
    if (!typing) {
        SetEntriesText(typed);
        return;
    }
    if (pieces.isEmpty())
        return;
    fOldFoundTextLen = 0;
    // The suggestion's number belongs to the one name it was found for.
    if (const QString phone = SelectedSuggestion(); !phone.isEmpty() && pieces.size() == 1)
        pieces.first() += u" <"_s + phone + u">"_s;
    const QStringList refused = fContactListWnd->AddItems(pieces);
    if (!refused.isEmpty())
        ShowDuplicateNotices(refused);
    HidePhoneList();
    // What was refused stays for correcting while the box has the focus.
    if (fEditing) {
        SetText(refused.join(u"; "_s));
        ShowContactList();
    } else {
        SetText(JoinedEntries());
    }
}

void TPhonesBox::SetEntriesText(const QString &recipients)
{
    QString rest;
    QStringList pieces = SplitPieces(recipients, rest);
    if (!rest.trimmed().isEmpty())
        pieces.append(rest.trimmed());
    fContactListWnd->ClearItems();
    fContactListWnd->Hide();
    AddContactItems(pieces);
    if (fEditing)
        SetText(QString());
    UpdateText();
}

void TPhonesBox::RememberRemoval(const QString &typed)
{
    // Each step holds every entry: a file's worth, many times over, would add up.
    constexpr qsizetype kMostSteps = 50;
    if (fRemovals.size() >= kMostSteps)
        fRemovals.removeFirst();
    fRemovals.append({fContactListWnd->Items(), typed});
}

void TPhonesBox::RememberEntries()
{
    RememberRemoval(QString());
}

bool TPhonesBox::UndoRemoval()
{
    if (fRemovals.isEmpty())
        return false;
    // What was added since stays, after the entries put back.
    const TRemoval removal = fRemovals.takeLast();
    const QStringList since = fContactListWnd->Items();
    fContactListWnd->ClearItems();
    fContactListWnd->AddItems(removal.entries);
    fContactListWnd->AddItems(since);
    if (!removal.typed.isEmpty() && text().isEmpty())
        SetText(removal.typed);
    HideNotice();
    UpdateText();
    Q_EMIT OnFocusLost();
    return true;
}

void TPhonesBox::RemoveEntryByKey(int index)
{
    const QString entry = fContactListWnd->GetItemText(index);
    RememberEntries();
    // Ctrl+Z now means this removal, not typing before it.
    SetText(text());
    fContactListWnd->DeleteItem(index);
    ShowNoticeLines({Pagora::tr("Removed \"%1\". Ctrl+Z brings it back.").arg(entry)});
    Q_EMIT OnFocusLost();
}

void TPhonesBox::RemoveAllByKey()
{
    const int count = fContactListWnd->Count();
    RememberRemoval(text());
    // Ctrl+Z now means this removal, not typing before it.
    SetText(QString());
    fContactListWnd->ClearItems();
    fContactListWnd->Hide();
    ShowNoticeLines({Pagora::tr("Removed all %1 recipients. Ctrl+Z brings them back.").arg(count)});
    Q_EMIT OnFocusLost();
}

void TPhonesBox::EntriesUpdated()
{
    const QStringList entries = fContactListWnd->Items();
    setAccessibleDescription(entries.isEmpty() ? Pagora::tr("No recipients")
                                               : Pagora::tr("Recipients: %1").arg(entries.join(u"; "_s)));
    // Without the focus the text always shows every entry, whoever changed them.
    if (!fEditing)
        SetText(JoinedEntries());
    Q_EMIT EntriesChanged();
}

void TPhonesBox::ClearContactList()
{
    fContactListWnd->ClearItems();
    fContactListWnd->Hide();
}

void TPhonesBox::ShowContactList()
{
    if (fContactListWnd->Count() > 0)
        fContactListWnd->Show(ContactListRect());
}

// --- suggestion window ---

void TPhonesBox::ClearPhoneBox()
{
    PhoneListWnd()->SetItems({});
}

void TPhonesBox::ShowPhoneList(const TPhoneNumbers &items)
{
    PhoneListWnd()->SetItems(items);
    if (items.isEmpty())
        HidePhoneList();
    else
        ShowPhoneList();
}

void TPhonesBox::ShowPhoneList()
{
    PhoneListWnd()->Show(PhoneListPoint());
}

void TPhonesBox::HidePhoneList()
{
    PhoneListWnd()->Hide();
}

void TPhonesBox::ShowFoundContact(const QString &displayName, const TPhoneNumbers &phones, int typedLength)
{
    SetText(displayName);
    ShowPhoneList(phones);
    fOldFoundTextLen = typedLength;
    const int start = std::clamp(typedLength, 0, int(displayName.size()));
    setSelection(start, int(displayName.size()) - start);
}

QString TPhonesBox::SelectedSuggestion() const
{
    // A number is offered only while it shows: once the text changed, the
    // hidden suggestion belongs to another name.
    return fPhoneListWnd && fPhoneListWnd->isVisible() ? fPhoneListWnd->GetSelectedPhone() : QString();
}

void TPhonesBox::ChangeLanguage(const QString &Language)
{
    fContactListWnd->SetLanguage(Language);
    EntriesUpdated();
}

// --- typing ---

void TPhonesBox::Change()
{
    if (fNoChanges)
        return;
    // Without the focus the text stands for every entry: a text put there
    // from outside replaces them.
    if (!fEditing) {
        SetEntriesText(text());
        Q_EMIT OnChange();
        return;
    }
    const QString typed = text();
    // Typed or pasted, every piece before a separator is an entry; what
    // follows the last one is still being typed.
    QString rest;
    const QStringList pieces = SplitPieces(typed, rest);
    if (rest.size() < typed.size()) {
        AddContactItems(pieces);
        if (fContactListWnd->Count() > 0 || rest.isEmpty()) {
            setText(rest.trimmed().isEmpty() ? QString() : rest);
            if (fContactListWnd->Count() > 0)
                ShowContactList();
        }
    }
    Q_EMIT OnChange();
}

void TPhonesBox::EnterPressed()
{
    fOldFoundTextLen = 0;
    CommitText(true);
}

void TPhonesBox::PhoneListChosen()
{
    fOldFoundTextLen = 0;
    EnterPressed();
    PhoneListWnd()->SetFocus(false);
    setFocus();
}

bool TPhonesBox::event(QEvent *event)
{
    // The keys of the entries list are the list's, not the form's shortcuts
    // (Esc would close the composition window).
    if (event->type() == QEvent::ShortcutOverride && fContactListWnd->Focused() &&
        TsContactListForm::TakesKey(static_cast<QKeyEvent *>(event)->key())) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TPhonesBox::keyPressEvent(QKeyEvent *event)
{
    // The entries list has the keys after "down arrow" or a click on an entry.
    if (fContactListWnd->Focused() && fContactListWnd->HandleKey(event->key()))
        return;
    // The suggestion window has the arrow keys after "right arrow".
    if (PhoneListWnd()->Focused()) {
        switch (event->key()) {
        case Qt::Key_Up:
            PhoneListWnd()->SelectPreviosPhone();
            return;
        case Qt::Key_Down:
            PhoneListWnd()->SelectNextPhone();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PhoneListChosen();
            return;
        case Qt::Key_Left:
            PhoneListWnd()->SetFocus(false);
            return;
        default:
            // Anything else is typing: the box takes the keys back.
            PhoneListWnd()->SetFocus(false);
            break;
        }
    }

    // Removals from the keyboard come back with Ctrl+Z once the typing's own
    // undo steps are used up.
    if (event->matches(QKeySequence::Undo) && !isUndoAvailable() && UndoRemoval())
        return;
    if (event->matches(QKeySequence::SelectAll) && fContactListWnd->Count() > 0) {
        ShowContactList();
        fContactListWnd->SelectAllItems(true);
        fAllSelected = true;
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool allSelected = std::exchange(fAllSelected, false);
    if (allSelected)
        fContactListWnd->SelectAllItems(false);

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EnterPressed();
        break;
    case Qt::Key_Delete:
        if (allSelected)
            RemoveAllByKey();
        break;
    case Qt::Key_Backspace:
        if (allSelected) {
            RemoveAllByKey();
        } else if (hasSelectedText() && selectionStart() > 0) {
            // The suggested rest and the last typed character go together.
            setSelection(selectionStart() - 1, selectionLength() + 1);
        } else if (text().isEmpty() && fContactListWnd->Count() > 0) {
            // The entries come before the caret: the last one is next to it.
            RemoveEntryByKey(fContactListWnd->Count() - 1);
        }
        break;
    case Qt::Key_Up:
        Q_EMIT OnArrowUp();
        return;
    case Qt::Key_Down:
        // With no suggestion showing there is nothing to step through: down
        // goes on into the entries.
        if (fContactListWnd->isVisible() && !(fPhoneListWnd && fPhoneListWnd->isVisible()))
            fContactListWnd->SetFocus(true);
        else
            Q_EMIT OnArrowDown();
        return;
    case Qt::Key_Right:
        if (PhoneListWnd()->isVisible()) {
            PhoneListWnd()->SetFocus(true);
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void TPhonesBox::mousePressEvent(QMouseEvent *event)
{
    // A click places the caret: Ctrl+A's "all entries" no longer holds.
    if (std::exchange(fAllSelected, false))
        fContactListWnd->SelectAllItems(false);
    QLineEdit::mousePressEvent(event);
}

void TPhonesBox::ContactListDblClick(int index)
{
    if (index < 0 || index >= fContactListWnd->Count())
        return;
    fContactListWnd->SetFocus(false);
    const QString entry = fContactListWnd->GetItemText(index);
    const QString typed = text();
    if (!typed.isEmpty()) {
        fContactListWnd->SetItem(index, typed);
        setText(entry);
    } else {
        fContactListWnd->DeleteItem(index);
        setText(entry);
    }
    selectAll();
}

// --- focus ---

void TPhonesBox::focusInEvent(QFocusEvent *event)
{
    fEditing = true;
    QLineEdit::focusInEvent(event);
    // Back from a pop-up menu (the box's own or the entries window's): the
    // user never left.
    if (event->reason() == Qt::PopupFocusReason || (fPhoneListWnd && fPhoneListWnd->isVisible()))
        return;
    if (fContactListWnd->Count() > 0 && !fContactListWnd->isVisible()) {
        setText(QString());
        ShowContactList();
    }
}

void TPhonesBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    CommitOnFocusLost();
}

void TPhonesBox::CommitOnFocusLost()
{
    fOldFoundTextLen = 0;
    fEditing = false;
    if (std::exchange(fAllSelected, false))
        fContactListWnd->SelectAllItems(false);
    CommitText(true);
    UpdateText();
    fContactListWnd->Hide();
    Q_EMIT OnFocusLost();
    update();
    HidePhoneList();
}

// --- duplicate notice ---

void TPhonesBox::ShowDuplicateNotices(const QStringList &items)
{
    // A file's worth of duplicates would make a window taller than the screen.
    constexpr qsizetype kMostLines = 10;
    QStringList lines;
    for (const QString &item : items.mid(0, kMostLines))
        lines.append(Pagora::tr("Phone number \"%1\" already exists in the list").arg(TypedNumber(item)));
    if (items.size() > kMostLines)
        lines.append(Pagora::tr("... and %1 more numbers already in the list").arg(items.size() - kMostLines));
    ShowNoticeLines(lines);
}

void TPhonesBox::ShowNoticeLines(const QStringList &lines)
{
    fNoticeLines.append(lines);
    NoticeWindow()->setText(fNoticeLines.join(u'\n'));

    const QFontMetrics metrics(NoticeWindow()->font());
    int widest = 0;
    for (const QString &line : std::as_const(fNoticeLines))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int height = metrics.lineSpacing() * int(fNoticeLines.size());
    const QPoint topLeft = mapToGlobal(QPoint(TextEndX() + 5, -height));
    NoticeWindow()->setGeometry(topLeft.x(), topLeft.y(), widest + 6, height);
    NoticeWindow()->show();
    fNoticeTimer->start(fNoticeTimePerLine * int(fNoticeLines.size()));
}

void TPhonesBox::HideNotice()
{
    fNoticeTimer->stop();
    if (fNoticeWnd)
        fNoticeWnd->hide();
    fNoticeLines.clear();
}

int TPhonesBox::NoticeDuration() const
{
    return fNoticeTimer->isActive() ? fNoticeTimer->interval() : 0;
}

// --- places on screen ---

int TPhonesBox::TextEndX() const
{
    // Where the text ends inside the box: the style's frame, the line edit's
    // own 2-pixel margin, the text margins and the text's width.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int x = contents.left() + textMargins().left() + 2 + QFontMetrics(font()).horizontalAdvance(text());
    return std::min(x, width());
}

QRect TPhonesBox::ContactListRect() const
{
    const QPoint topLeft = mapToGlobal(QPoint(0, height()));
    return QRect(topLeft, QSize(width(), fContactListWnd->WantedHeight()));
}

QPoint TPhonesBox::PhoneListPoint() const
{
    const int top = int(std::lround(height() / 2.0 - PhoneListWnd()->height() / 2.0));
    return mapToGlobal(QPoint(TextEndX() + 5, top));
}

void TPhonesBox::PlacePopups()
{
    if (fContactListWnd->isVisible())
        fContactListWnd->setGeometry(ContactListRect());
    if (fPhoneListWnd && fPhoneListWnd->isVisible())
        fPhoneListWnd->move(PhoneListPoint());
}

void TPhonesBox::WatchOwnerForm()
{
    QWidget *form = window();
    if (form == fControl || form == this)
        return;
    if (fControl)
        fControl->removeEventFilter(this);
    fControl = form;
    fControl->installEventFilter(this);
}

bool TPhonesBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fControl) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            PlacePopups();
            break;
        case QEvent::Hide:
            fContactListWnd->Hide();
            HidePhoneList();
            HideNotice();
            break;
        default:
            break;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void TPhonesBox::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    WatchOwnerForm();
}

void TPhonesBox::hideEvent(QHideEvent *event)
{
    fContactListWnd->Hide();
    HidePhoneList();
    HideNotice();
    QLineEdit::hideEvent(event);
}

void TPhonesBox::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    PlacePopups();
}

void TPhonesBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlacePopups();
}
