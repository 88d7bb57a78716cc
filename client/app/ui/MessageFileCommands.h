#pragma once

#include "app/ui/CompositionControls.h"

#include <QObject>
#include <QString>

class QListWidget;

// The composition window's file commands for the message itself: templates
// (save and load), save as text, print, and a vCard as the message text
// (from a dialog or dropped onto the text).
class TMessageFileCommands : public QObject
{
    Q_OBJECT

public:
    TMessageFileCommands(const TCompositionControls &controls, QObject *parent);

    void Saveastemplate1Click();
    void Loadtemplate1Click();
    void UMenuItemSaveClick();
    void UMenuItemPrintClick();
    void LoadvCard1Click();

    // The steps after the dialogs; each reports to the user itself and
    // returns whether the window or the file changed.
    bool SaveTemplate(const QString &fileName);
    bool LoadTemplate(const QString &fileName);
    bool SaveAsText(const QString &fileName);
    bool LoadVCard(const QString &fileName);

    // The names of the vCards loaded into the message, oldest first.
    QListWidget *VCardList() const { return lvVCardList; }

private:
    TCompositionControls fControls;
    QListWidget *lvVCardList = nullptr;
};
