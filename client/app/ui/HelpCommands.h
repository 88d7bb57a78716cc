#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The Help menu: the three documents of the program folder, the
// documentation address and the About window.
class THelpCommands : public QObject
{
    Q_OBJECT

public:
    explicit THelpCommands(QWidget *window);

    void UMenuItemGuideClick();
    void Quickconfigurationguide1Click();
    void SMSClientmanual1Click();
    void UMenuItemGoToDocumentsClick();
    void UMenuItemAboutClick();

    // Opens the document named `fileName` (a setting's value) with the
    // desktop's application; nothing for an empty name. False when it could
    // not be opened (the user was told why).
    bool OpenDocument(const QString &fileName);

private:
    QWidget *fWindow;
};
