#pragma once

#include "contacts/Contact.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QTimer;
class TPhoneListForm;
class TsContactListForm;

// The one-line recipients box. It keeps the recipients as a list of entries
// ("number" or "name <number>"). While it has the focus its text is only the
// entry being typed and the entries show in a window under it; an entry is
// committed by ";" or "," at the end, by Enter, or by leaving the box. Without
// the focus its text is every entry joined by "; ". Entries with the same
// number key are one recipient: a second one is refused with a notice above
// the box.
//
// Callers read the recipients through GetText or GetPhones, never text():
// both commit the entry being typed first, so a number typed just before a
// click on a tool button (which takes no focus) is not lost.
//
// Removing entries from the keyboard (Backspace in the empty line takes the
// last entry, Ctrl+A then Backspace takes all) says so in the notice, and
// Ctrl+Z puts them back.
//
// The two pop-up windows never take the keyboard focus: the box keeps it (so
// moving between them is no leaving of the box) and hands its keys to the
// suggestion window after "right arrow", to the entries list after "down
// arrow" (when no suggestion shows) or a click on an entry.
class TPhonesBox : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int DefaultNoticeTimePerLine = 3000;

    explicit TPhonesBox(QWidget *parent = nullptr);
    ~TPhonesBox() override;

    // Adds a non-empty `item` as an entry; an entry with the same number key
    // is refused with the duplicate notice.
    void AddContactItem(const QString &item);
    // AddContactItem for many (a file's worth) at once, with one notice
    // listing every refused one.
    void AddContactItems(const QStringList &items);
    // The entries joined by "; ", after committing the typed entry; empty
    // without entries.
    QString GetText();
    // Sets the text as it stands: no separator processing, no OnChange.
    void SetText(const QString &str);
    // Shows the entries: joined as the text without the focus, in the entries
    // window with it (the typed text stays).
    void UpdateText();
    // The entries, in order, after committing the typed entry.
    QStringList GetPhones();
    void ClearContactList();
    // Adds the typed text (with the suggestion's number when one shows) as
    // entries, as Enter does; nothing without typed text. Without the focus
    // the text stands for all entries: one put there from outside replaces
    // them.
    void CommitTyped();
    // Replaces the entries with the pieces of a recipients text ("a; b" or
    // "a, b"), as if each had been typed: for texts from elsewhere (the
    // command line, a sent message).
    void SetEntriesText(const QString &recipients);
    // The entries and the typed text joined by "; ", without committing:
    // what the box holds at this moment, for captions.
    QString ShownText() const;
    // Puts back what the last removal from the keyboard or the entries list
    // took; false when there is nothing to put back.
    bool UndoRemoval();

    // The suggestion window: its numbers, shown beside the typed text.
    void ClearPhoneBox();
    // Fills the suggestion window; shows it when there are numbers, hides it otherwise.
    void ShowPhoneList(const TPhoneNumbers &items);
    void ShowPhoneList();
    void HidePhoneList();
    // A contact found for the typed text: the box shows its display name with
    // the part beyond the first `typedLength` characters selected, and its
    // numbers beside it.
    void ShowFoundContact(const QString &displayName, const TPhoneNumbers &phones, int typedLength);

    void ChangeLanguage(const QString &Language);

    // Set when a suggestion is shown; reset whenever an entry is committed.
    int OldFoundTextLen() const { return fOldFoundTextLen; }
    void SetOldFoundTextLen(int length) { fOldFoundTextLen = length; }

    TsContactListForm *ContactListWnd() const { return fContactListWnd; }
    // The suggestion list; made when first needed.
    TPhoneListForm *PhoneListWnd() const;

    // Duplicate notices stay for this long per line (3000 ms by default).
    void SetNoticeTimePerLine(int milliseconds) { fNoticeTimePerLine = milliseconds; }
    // Made when first needed.
    QLabel *NoticeWindow() const;
    const QStringList &NoticeLines() const { return fNoticeLines; }
    // How long the notice window stays from now; 0 when it is not shown.
    int NoticeDuration() const;

Q_SIGNALS:
    // The text changed by typing (not by SetText).
    void OnChange();
    void OnArrowDown();
    void OnArrowUp();
    // The box committed its entries on losing the focus, or Backspace removed
    // an entry.
    void OnFocusLost();
    // An entry was added, removed or changed.
    void EntriesChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Change();
    void EnterPressed();
    void CommitOnFocusLost();
    // Commits the text as typed (added to the entries) or, without the
    // focus, as the text that stands for all of them (replacing them).
    void CommitText(bool typing);
    void ShowContactList();
    void ContactListDblClick(int index);
    void PhoneListChosen();
    void ShowDuplicateNotices(const QStringList &items);
    void ShowNoticeLines(const QStringList &lines);
    // Keeps the entries as they are for UndoRemoval.
    void RememberEntries();
    void RememberRemoval(const QString &typed);
    void RemoveEntryByKey(int index);
    void RemoveAllByKey();
    void EntriesUpdated();
    QString JoinedEntries() const;
    void HideNotice();
    // The suggestion's number while the suggestion window shows it.
    QString SelectedSuggestion() const;

    void WatchOwnerForm();
    void PlacePopups();
    QRect ContactListRect() const;
    QPoint PhoneListPoint() const;
    int TextEndX() const;

    TsContactListForm *fContactListWnd = nullptr;
    // The pop-ups a first paint does not need, made on first use.
    mutable TPhoneListForm *fPhoneListWnd = nullptr;
    QPointer<QWidget> fControl; // the form whose moves and size the pop-ups follow
    int fOldFoundTextLen = 0;
    bool fNoChanges = false;
    // Between gaining the focus and committing on losing it (a pop-up menu
    // over the box is no leaving): the text is the entry being typed.
    bool fEditing = false;
    // Ctrl+A with entries: the next Backspace or Delete takes them all.
    bool fAllSelected = false;
    // What each removal took: the entries before it and the typed text.
    struct TRemoval
    {
        QStringList entries;
        QString typed;
    };
    QList<TRemoval> fRemovals;

    mutable QLabel *fNoticeWnd = nullptr;
    QTimer *fNoticeTimer = nullptr;
    QStringList fNoticeLines;
    int fNoticeTimePerLine = DefaultNoticeTimePerLine;
};
