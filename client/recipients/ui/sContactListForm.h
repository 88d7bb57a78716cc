#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QListWidget;
class QMenu;

enum class TAddItemResult { airUnknown, airSuccess, airAlreadyExists, airFailed };

// The recipient box's entries, shown in a borderless window under the box
// while the box has the focus. The window never takes the focus: the box
// keeps it while the user types, clicks an entry or uses the pop-up menu.
class TsContactListForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxVisibleRows = 15;

    explicit TsContactListForm(QWidget *owner);

    // Appends `item` unless an entry with the same number key is there.
    TAddItemResult AddItem(const QString &item);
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
    // Never: the box keeps the keyboard focus (the window shows without activating).
    bool Focused() const { return false; }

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
    // The entry was double-clicked, or chosen with "Edit" (TDblCickItemEvent).
    void OnDblClickItem(int index);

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
};
