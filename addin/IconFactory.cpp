/*
 * Answers GetIcons with a new object carrying the icon file path and one index, used for both the
 * closed and the open icon, which IconIndex finds from the message class.
 */
#include "IconFactory.h"

#include "AddinSettings.h"

using namespace Qt::Literals::StringLiterals;

IconFactory::IconFactory()
{
    // Three outputs: the result carries them as properties named after them;
    // a class of others leaves the indexes unset (empty).
    DefineMethod(u"GetIcons"_s, [](const TAutomationArgs &args) {
        auto icons = std::make_shared<TDispatchObject>();
        icons->DefineValue(u"pIconFile"_s, AddinAppDirFile(u"icons.dll"_s));
        const int index = IconIndex(args.value(0).ToText());
        // An unknown class gets an empty value, not -1.
        const TAutomationValue iconIndex = index < 0 ? TAutomationValue() : TAutomationValue(index);
        icons->DefineValue(u"plUnOpenIcon"_s, iconIndex);
        icons->DefineValue(u"plOpenIcon"_s, iconIndex);
        return TAutomationValue(icons);
    });
}

int IconFactory::IconIndex(const QString &objClass)
{
    static const QString classes[] = {u"GW.MESSAGE.MAIL.Pagora"_s, u"GW.MESSAGE.MAIL.PagoraERR"_s,
                                      u"GW.MESSAGE.MAIL.PagoraOK"_s, u"GW.MESSAGE.MAIL.PagoraINC"_s};
    // The position in the list is the icon index: "gw.message.mail.pagoraok" gives 2.
    for (int i = 0; i < int(std::size(classes)); ++i)
        if (objClass.compare(classes[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
