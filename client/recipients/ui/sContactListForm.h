#pragma once

#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QListWidget;
class QMenu;

enum class TAddItemResult { airUnknown, airSuccess, airAlreadyExists, airFailed };

// The recipient box's entries, shown in a borderless window under the box
// while the box has the focus. The window never takes the keyboard focus: the
// box keeps it and, after Down or a click on an entry, hands the list its keys
// ("focused") through HandleKey.
class TsContactListForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxVisibleRows = 15;

    explicit TsContactListForm(QWidget *owner);

    // Appends `item` unless an entry with the same number key is there.
    TAddItemResult AddItem(const QString &item);
    // AddItem for each non-empty item, in one pass over the entries however
    // many come (a file of thousands); returns the items refused.
    QStringList AddItems(const QStringList &items);
    // Nothing for an index out of range (-1 included).
    void DeleteItem(int index);
    void ClearItems();
    void SetItem(int index, const QString &text);
    void SetSelectedItem(int index);
    QString GetItemText(int index) const;
    bool ContainItem(const QString &item) const;
    static QString ItemToPhoneNumber(const QString &item);
    static int ComparePhoneNumbers(const QString &item1, const QString &item2);

    int Count() const;
    int SelectedItem() const; // -1 when none
    QStringList Items() const;
    // Whether the box hands the list its keys; the window itself never takes
    // the focus (it shows without activating).
    bool Focused() const { return fFocused; }
    // Taking the keys selects the first entry when none is selected.
    void SetFocus(bool focused = true);
    // A key the box hands over while the list has the keys: Up and Down move
    // the selection (Up above the first entry gives the keys back), Enter acts
    // like a double-click, Delete deletes the selected entry, Escape gives the
    // keys back. False for any other key: the list gives the keys back and the
    // box takes this one as typing.
    bool HandleKey(int key);
    // The keys HandleKey keeps for the list.
    static bool TakesKey(int key);
    // Deletes the selected entry and selects the one that takes its place.
    void DeleteSelectedItem();
    // Shows every entry as selected (the box's Ctrl+A), or goes back to the
    // one selected entry.
    void SelectAllItems(bool all);

    // At the rectangle's left and top, its width, as high as the entries need
    // (at most MaxVisibleRows rows), nothing selected.
    void Show(const QRect &rect);
    void Hide();
    int ItemHeight() const;
    int WantedHeight() const;

    void SetLanguage(const QString &language) { FLanguage = language; }

    QMenu *PopupMenu() const { return pmContactList; }
    // Before the pop-up menu opens: captions, and Edit and Delete only with a
    // selected entry.
    void pmContactListPopup();

Q_SIGNALS:
    // The entry was double-clicked, chosen with Enter or with "Edit"
    // (TDblCickItemEvent).
    void OnDblClickItem(int index);
    // The user is about to delete entries from the list (Delete, "Delete",
    // "Clear all").
    void ItemsAboutToBeDeleted();
    // An entry was added, deleted or changed.
    void ItemsChanged();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void Resize();
    void EditClick();
    void DeleteClick();
    void ClearAllClick();

    QListWidget *ContactList = nullptr;
    QMenu *pmContactList = nullptr;
    QAction *fEditAction = nullptr;
    QAction *fDeleteAction = nullptr;
    QAction *fClearAllAction = nullptr;
    QString FLanguage = QStringLiteral("en");
    QPalette fBasePalette;
    bool fFocused = false;
};
