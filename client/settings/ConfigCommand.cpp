/*
 * Runs the command line's config command. RunConfigCommand picks get, set or list from the first
 * argument, and sends any other shape of arguments to Usage. Names are matched without regard to
 * case through TSettingKeys::Find. get and list print TApplicationSettings::Peek, so they show
 * what the program would read and write nothing. set checks the target hive, validates the text,
 * cuts a gateway value down to its address, then writes through one TSettingsBatch to the user's
 * or the machine's store.
 */
#include "settings/ConfigCommand.h"

#include "common/MailboxAddress.h"
#include "common/Pagora.h"
#include "registry/Registry.h"
#include "settings/ApplicationSettings.h"
#include "settings/SecretStore.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsBatch.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The process exit codes that RunConfigCommand and its helpers return.
constexpr int kDone = 0;
constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;

// Prints the synopsis to err and returns kBadInput, so that every caller can return its result
// directly.
int Usage(QTextStream &err)
{
    err << Pagora::tr("Usage: pagora-cli config get NAME\n"
                      "       pagora-cli config set [--machine] NAME VALUE\n"
                      "       pagora-cli config list")
        << Qt::endl;
    return kBadInput;
}

// On no match, points the user to the list command and returns nothing; the caller turns that into
// kBadInput.
std::optional<TSettingKey> FindOrComplain(const QString &name, QTextStream &err)
{
    const std::optional<TSettingKey> setting = TSettingKeys::Find(name);
    if (!setting) {
        err << Pagora::tr("Unknown setting \"%1\". \"pagora-cli config list\" shows every setting.").arg(name)
            << Qt::endl;
    }
    return setting;
}

// `arguments` is what follows "set". Nothing is written unless every check below passes.
int Set(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList rest = arguments;
    // --machine counts only as the first argument: "set Name --machine V" leaves three items and
    // gets the usage text.
    const bool machine = !rest.isEmpty() && rest.first() == "--machine"_L1;
    if (machine)
        rest.removeFirst();
    // Exactly NAME and VALUE must remain. An empty VALUE is allowed and is validated like any
    // other.
    if (rest.size() != 2)
        return Usage(err);

    const std::optional<TSettingKey> setting = FindOrComplain(rest[0], err);
    if (!setting)
        return kBadInput;
    // The table's spelling of the name, used in messages whatever case the user typed.
    const QString name = TSettingKeys::Name(*setting);
    QString value = rest[1];
    // A key with machine fallback passes both checks, so it may go to either store. A user-only
    // key is refused with --machine, and a machine-only key is refused without it.
    if (machine && !TSettingKeys::IsPerMachine(*setting)) {
        err << Pagora::tr("%1 is a per-user setting; write it without --machine.").arg(name) << Qt::endl;
        return kBadInput;
    }
    if (!machine && !TSettingKeys::IsPerUser(*setting)) {
        err << Pagora::tr("%1 is a per-machine setting; write it with --machine.").arg(name) << Qt::endl;
        return kBadInput;
    }
    // Empty when the text fits the key's kind; otherwise the reason, which is quoted to the user.
    const QString problem = TSettingKeys::Validate(*setting, value);
    if (!problem.isEmpty()) {
        err << Pagora::tr("\"%1\" is not a valid value for %2: %3.").arg(value, name, problem) << Qt::endl;
        return kBadInput;
    }

    // The gateway holds an address: a display name would nest inside the
    // recipient text of every request.
    if (*setting == TSettingKey::SMSGateway && !value.isEmpty()) {
        // The shortened value replaces the typed one, and the user is told on out rather than err
        // because this is not a failure.
        const QString address = AddressOnly(value);
        if (address != value) {
            out << Pagora::tr("%1 holds an address only: \"%2\" is saved.").arg(name, address) << Qt::endl;
            value = address;
        }
    }

    // The value goes in as stored text. Nothing reaches the store until Commit, and only a failed
    // Commit gives exit code 1.
    const RegistryRoot root = machine ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
    TSettingsBatch batch(root);
    batch.SetFromText(*setting, value);
    if (!batch.Commit()) {
        err << Pagora::tr("Could not write %1 to \"%2\".").arg(name, RegistryHiveFilePath(root)) << Qt::endl;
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
        const std::optional<TSettingKey> setting = FindOrComplain(rest[0], err);
        if (!setting)
            return kBadInput;
        out << TApplicationSettings::Peek(*setting) << Qt::endl;
        return kDone;
    }
    if (command == "set"_L1)
        return Set(rest, out, err);
    if (command == "list"_L1 && rest.isEmpty()) {
        // The note goes to err, so that out holds only the "Name=value" lines.
        if (!TSecretStore::Available())
            err << Pagora::tr("Note: no secret service (desktop keyring) answers; passwords and tokens are kept "
                              "scrambled in the settings file.")
                << Qt::endl;
        // One line per table row, in the table's order. Values come from Peek, so defaults show
        // where nothing is stored.
        for (const TSettingKeyInfo &setting : TSettingKeys::All()) {
            QString value = TApplicationSettings::Peek(setting.Key);
            // Secrets only through an explicit "get", never in a listing.
            if (setting.Secret && !value.isEmpty())
                value = u"********"_s;
            out << setting.Name << u'=' << value << Qt::endl;
        }
        return kDone;
    }
    return Usage(err);
}
