/*
 * Registers the add-in under each listed groupware data type by writing, below a key named after
 * the type and the server's program ID, an Objects key naming the factory and an empty Events key;
 * unregistering deletes that per-type key.
 */
#include "DataTypeRegistration.h"

#include "PagoraTypeLibrary.h"

#include "registry/Registry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TDataType
{
    QString name;
    QString object; // the registered object
};

const QList<TDataType> &DataTypes()
{
    static const QList<TDataType> types = {
        {u"GW.MESSAGE.MAIL"_s, u"CommandFactory"_s},        {u"GW.CLIENT"_s, u"CommandFactory"_s},
        {u"GW.MESSAGE.APPOINTMENT"_s, u"CommandFactory"_s}, {u"GW.MESSAGE.MAIL.Pagora"_s, u"IconFactory"_s},
        {u"GW.MESSAGE.MAIL.PagoraERR"_s, u"IconFactory"_s}, {u"GW.MESSAGE.MAIL.PagoraOK"_s, u"IconFactory"_s},
        {u"GW.MESSAGE.MAIL.PagoraINC"_s, u"IconFactory"_s},
    };
    return types;
}

QString DataTypeKey(const TDataType &type)
{
    // "GW.CLIENT" gives the DataTypes path followed by "GW.CLIENT", a backslash and the server
    // class's program ID from the type library.
    return "\\SOFTWARE\\Novell\\GroupWise\\5.0\\C3PO\\DataTypes\\"_L1 + type.name + u'\\' +
           PagoraTypeLibrary().ProgramIdOf(ServerClass());
}

} // namespace

bool DataTypeRegistration::Register()
{
    QList<FileRegistryHive::Key> keys;
    for (const TDataType &type : DataTypes()) {
        const QString key = DataTypeKey(type);
        // The Objects key holds one value named after the object the host is to create for this
        // type.
        keys.append({key + "\\Objects"_L1, {{type.object, QString()}}});
        keys.append({key + "\\Events"_L1, {}});
    }
    // All fourteen keys are written in one call, whose result alone decides success.
    return WriteRegistryKeys(RegistryRoot::LocalMachine, keys);
}

bool DataTypeRegistration::Unregister()
{
    QStringList keys;
    for (const TDataType &type : DataTypes())
        keys.append(DataTypeKey(type));
    return DeleteRegistryKeys(RegistryRoot::LocalMachine, keys);
}
