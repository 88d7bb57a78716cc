#include "settings/ConfigCommand.h"

#include "settings/ApplicationSettings.h"
#include "settings/Registry.h"
#include "settings/SettingsCatalogue.h"
#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDone = 0;
constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;

int Usage(QTextStream &err)
{
    err << Pagora::tr("Usage: pagora-cli config get NAME\n"
                      "       pagora-cli config set [--machine] NAME VALUE\n"
                      "       pagora-cli config list")
        << Qt::endl;
    return kBadInput;
}

const TSettingDescriptor *FindOrComplain(const QString &name, QTextStream &err)
{
    const TSettingDescriptor *setting = TSettingsCatalogue::Find(name);
    if (!setting) {
        err << Pagora::tr("Unknown setting \"%1\". \"pagora-cli config list\" shows every setting.").arg(name)
            << Qt::endl;
    }
    return setting;
}

int Set(const QStringList &arguments, QTextStream &err)
{
    QStringList rest = arguments;
    const bool machine = !rest.isEmpty() && rest.first() == "--machine"_L1;
    if (machine)
        rest.removeFirst();
    if (rest.size() != 2)
        return Usage(err);

    const TSettingDescriptor *setting = FindOrComplain(rest[0], err);
    if (!setting)
        return kBadInput;
    const QString &value = rest[1];
    if (machine && !setting->perMachine) {
        err << Pagora::tr("%1 is a per-user setting; write it without --machine.").arg(setting->name) << Qt::endl;
        return kBadInput;
    }
    if (!machine && !setting->perUser) {
        err << Pagora::tr("%1 is a per-machine setting; write it with --machine.").arg(setting->name) << Qt::endl;
        return kBadInput;
    }
    const QString problem = TSettingsCatalogue::Validate(*setting, value);
    if (!problem.isEmpty()) {
        err << Pagora::tr("\"%1\" is not a valid value for %2: %3.").arg(value, setting->name, problem) << Qt::endl;
        return kBadInput;
    }

    const RegistryRoot root = machine ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
    const bool written = machine ? WriteRegistryString(root, TApplicationSettings::SettingsKey, setting->name, value)
                                 : setting->set(value);
    if (!written) {
        err << Pagora::tr("Could not write %1 to \"%2\".").arg(setting->name, RegistryHiveFilePath(root)) << Qt::endl;
        return kWriteFailed;
    }
    return kDone;
}

} // namespace

int RunConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty())
        return Usage(err);
    const QString &command = arguments.first();
    const QStringList rest = arguments.mid(1);

    if (command == "get"_L1 && rest.size() == 1) {
        const TSettingDescriptor *setting = FindOrComplain(rest[0], err);
        if (!setting)
            return kBadInput;
        out << setting->get() << Qt::endl;
        return kDone;
    }
    if (command == "set"_L1)
        return Set(rest, err);
    if (command == "list"_L1 && rest.isEmpty()) {
        for (const TSettingDescriptor &setting : TSettingsCatalogue::All()) {
            QString value = setting.get();
            // Secrets only through an explicit "get", never in a listing.
            if (setting.kind == TSettingDescriptor::Kind::Secret && !value.isEmpty())
                value = u"********"_s;
            out << setting.name << u'=' << value << Qt::endl;
        }
        return kDone;
    }
    return Usage(err);
}
