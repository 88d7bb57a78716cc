#pragma once

#include "contacts/Contact.h"

#include <QPalette>
#include <QPoint>
#include <QString>
#include <QWidget>

class QTreeWidget;

// The phone numbers of the contact the autocomplete proposes: a borderless
// window beside the typed text, one row per number (number, kind). It never
// takes the keyboard focus; while the box hands it the arrow keys ("focused")
// its selection shows in the active colours.
class TPhoneListForm : public QWidget
{
    Q_OBJECT

public:
    explicit TPhoneListForm(QWidget *owner);

    // One row per pair, in order: column 0 the number, column 1 the kind. The
    // window's size follows the texts; the first row is selected.
    void SetItems(const TPhoneNumbers &items);
    // The selected row's number; empty when no row is selected.
    QString GetSelectedPhone() const;
    // Next / previous row, wrapping at the ends (and from no selection).
    void SelectNextPhone();
    void SelectPreviosPhone();
    int Count() const;

    void Show(const QPoint &point);
    void Hide();
    bool Focused() const { return fFocused; }
    void SetFocus(bool focused = true);

    // The number column's row height (for the window's height).
    int RowHeight() const;

Q_SIGNALS:
    // A row was double-clicked (TDblCickItemEvent). The keys reach the window
    // through the box, which handles Enter and left arrow itself.
    void OnDblClickItem();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void Select(int row);

    QTreeWidget *UlvPhoneList = nullptr;
    QPalette fBasePalette;
    bool fFocused = false;
};
