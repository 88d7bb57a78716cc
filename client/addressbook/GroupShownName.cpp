/*
 * Maps the store's fixed "Default" group name to a translated caption, and returns every other
 * name unchanged.
 */
#include "addressbook/GroupShownName.h"

#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

QString GroupShownName(const QString &storeName)
{
    if (storeName == u"Default"_s)
        return Pagora::tr("Default", "the local group every store starts with");
    return storeName;
}
