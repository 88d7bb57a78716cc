#pragma once

#include "automation/AutomationValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The groupware client's side of the add-in, as far as the add-in sees it:
// a dispatch manager whose client state has one selected message, context
// menus and a toolbar that record what the add-in put into them.
namespace GroupWareHost {

struct Address
{
    QString DisplayName;
    QString EmailAddress;
};

struct Message
{
    Address Sender;
    QList<Address> Recipients;
    qint64 BoxType = 1; // 2: a message the user sent
    QString Subject;
    QString ClassName = QStringLiteral("GW.MESSAGE.MAIL");
};

struct MenuEntry
{
    QString Caption;
    TAutomationValue Command; // empty for the host's own entries
};

// A context menu; its entries are the host's own ones plus what Add added.
class Menu
{
public:
    explicit Menu(const QStringList &hostCaptions = {});
    Menu(const Menu &) = delete;
    Menu &operator=(const Menu &) = delete;
    TAutomationValue Object() const { return fObject; }
    QList<MenuEntry> Entries;

private:
    TAutomationValue fObject;
};

struct ToolbarButton
{
    QString Caption;
    TAutomationValue Command;
    QString BitmapFile;
    QString BitmapResource;
};

class Toolbar
{
public:
    Toolbar();
    Toolbar(const Toolbar &) = delete;
    Toolbar &operator=(const Toolbar &) = delete;
    TAutomationValue Object() const { return fObject; }
    QList<ToolbarButton> Buttons;

private:
    TAutomationValue fObject;
};

// The dispatch manager handed to the server's Init; it reads `message` at
// each call, so a test may change the selection between calls.
TAutomationValue DispatchManager(const std::shared_ptr<Message> &message);

} // namespace GroupWareHost
