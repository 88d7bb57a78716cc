#pragma once

#include <QString>

#include <optional>

// The desktop's secret service (the keyring behind libsecret), where the
// per-user passwords and tokens live when one answers; the settings file then
// holds only a marker. libsecret, and the D-Bus stack under it, is loaded on
// the first use, not at program start.
//
// Items are told apart by the setting's name and the settings store they
// belong to, so a private store (PAGORA_REGISTRY_DIR) never reads the
// user's own secrets.
class TSecretStore
{
public:
    // What the settings file holds instead of a secret kept in the keyring.
    // Never a scrambled value: those are hexadecimal digits or start with "~".
    static const QString Marker;

    // Whether a secret service answers on the session bus (asked once per
    // process; without a session bus nothing is started to get one).
    static bool Available();

    // The secret of a setting; nothing when the keyring has none or cannot
    // be asked.
    static std::optional<QString> Lookup(const QString &settingName);
    // Stores (or, for an empty secret, removes) the secret of a setting.
    static bool Store(const QString &settingName, const QString &secret);
};
