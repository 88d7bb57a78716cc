/*
 * Builds the host-side automation objects the add-in talks to, all out of TDispatchObject
 * instances. A dispatch manager exposes ClientState.SelectedMessages.Item(1) and rebuilds a
 * message object from the shared Message at each call. Menu and Toolbar expose Add methods that
 * append to their own C++ lists, so tests read directly what the add-in added. Collections are
 * 1-based, and any index out of range throws EAutomationError. The Menu and Toolbar lambdas
 * capture this, which is why both classes forbid copying.
 */
#include "GroupWareHost.h"

#include "automation/AutomationError.h"
#include "automation/DispatchObject.h"

using namespace Qt::Literals::StringLiterals;

namespace GroupWareHost {

namespace {

TAutomationValue AddressObject(const Address &address)
{
    auto object = std::make_shared<TDispatchObject>();
    object->DefineValue(u"DisplayName"_s, address.DisplayName);
    object->DefineValue(u"EmailAddress"_s, address.EmailAddress);
    return TAutomationValue(object);
}

TAutomationValue MessageObject(const Message &message)
{
    auto object = std::make_shared<TDispatchObject>();
    object->DefineValue(u"Sender"_s, AddressObject(message.Sender));
    auto recipients = std::make_shared<TDispatchObject>();
    // The recipient list is copied when the message object is built. With two recipients, Item(2)
    // returns the second and Item(3) throws.
    recipients->DefineMethod(u"Item"_s, [list = message.Recipients](const TAutomationArgs &args) {
        const qint64 index = args.value(0).ToInteger();
        if (index < 1 || index > list.size())
            throw EAutomationError(u"No recipient %1"_s.arg(index));
        // Converts the 1-based index to the list's 0-based one.
        return AddressObject(list[index - 1]);
    });
    object->DefineValue(u"Recipients"_s, TAutomationValue(recipients));
    object->DefineValue(u"BoxType"_s, message.BoxType);
    object->DefineValue(u"Subject"_s, message.Subject);
    object->DefineValue(u"ClassName"_s, message.ClassName);
    return TAutomationValue(object);
}

} // namespace

Menu::Menu(const QStringList &hostCaptions)
{
    // The host's own entries carry no command, so tests tell them apart from added ones.
    for (const QString &caption : hostCaptions)
        Entries.append({caption, {}});
    auto items = std::make_shared<TDispatchObject>();
    // Count reads the list when it is asked, so it includes entries Add has appended since.
    items->DefineProperty(u"Count"_s, [this] { return TAutomationValue(qint64(Entries.size())); });
    items->DefineMethod(u"Item"_s, [this](const TAutomationArgs &args) {
        const qint64 index = args.value(0).ToInteger();
        if (index < 1 || index > Entries.size())
            throw EAutomationError(u"No menu item %1"_s.arg(index));
        auto item = std::make_shared<TDispatchObject>();
        // The returned item exposes only its Caption.
        item->DefineValue(u"Caption"_s, Entries[index - 1].Caption);
        return TAutomationValue(item);
    });
    items->DefineMethod(u"Add"_s, [this](const TAutomationArgs &args) {
        // Add(caption, command) appends after the host entries and whatever was added before.
        Entries.append({args.value(0).ToText(), args.value(1)});
        return TAutomationValue();
    });
    auto menu = std::make_shared<TDispatchObject>();
    menu->DefineValue(u"MenuItems"_s, TAutomationValue(items));
    fObject = TAutomationValue(menu);
}

Toolbar::Toolbar()
{
    auto items = std::make_shared<TDispatchObject>();
    items->DefineMethod(u"Add"_s, [this](const TAutomationArgs &args) {
        const qsizetype index = Buttons.size();
        // The bitmap fields stay empty until the add-in calls SetBitmap on the returned button.
        Buttons.append({args.value(0).ToText(), args.value(1), {}, {}});
        auto button = std::make_shared<TDispatchObject>();
        // Captures an index, not a reference, because later appends to Buttons may move its
        // elements. The index keeps pointing at this button.
        button->DefineMethod(u"SetBitmap"_s, [this, index](const TAutomationArgs &bitmap) {
            Buttons[index].BitmapFile = bitmap.value(0).ToText();
            Buttons[index].BitmapResource = bitmap.value(1).ToText();
            return TAutomationValue();
        });
        return TAutomationValue(button);
    });
    auto toolbar = std::make_shared<TDispatchObject>();
    toolbar->DefineValue(u"ToolbarItems"_s, TAutomationValue(items));
    fObject = TAutomationValue(toolbar);
}

TAutomationValue DispatchManager(const std::shared_ptr<Message> &message)
{
    auto selected = std::make_shared<TDispatchObject>();
    // Holds the shared_ptr, so each call reads the Message as it is at that moment. Only index 1
    // exists, since exactly one message is selected.
    selected->DefineMethod(u"Item"_s, [message](const TAutomationArgs &args) {
        if (args.value(0).ToInteger() != 1)
            throw EAutomationError(u"Only one message is selected"_s);
        return MessageObject(*message);
    });
    auto state = std::make_shared<TDispatchObject>();
    state->DefineValue(u"SelectedMessages"_s, TAutomationValue(selected));
    auto manager = std::make_shared<TDispatchObject>();
    manager->DefineValue(u"ClientState"_s, TAutomationValue(state));
    return TAutomationValue(manager);
}

} // namespace GroupWareHost
