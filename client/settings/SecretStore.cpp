/*
 * Keeps per-user secrets in the desktop keyring through libsecret, opened with dlopen on first use
 * instead of being linked. Secret() resolves the needed libsecret and GLib functions once per
 * process. Every public entry goes through Available(), which probes the service once and caches
 * the answer, so Lookup and Store never call through null pointers. Each item is addressed by two
 * string attributes, the setting's name and the current user's hive file, which TAttributes builds
 * for each call. GLib errors are freed by WithoutError and become nothing or false.
 */
#include "settings/SecretStore.h"

#include "registry/Registry.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#undef signals
#include <libsecret/secret.h>

#include <QByteArray>

#include <mutex>

#include <dlfcn.h>

using namespace Qt::Literals::StringLiterals;

const QString TSecretStore::Marker = u"*keyring*"_s;

namespace {

// The functions of the loaded libsecret (and the GLib under it); all null
// when it could not be loaded.
struct TSecretFunctions
{
    // decltype gives each pointer the type from libsecret's or GLib's header, so calls through it
    // are type-checked like direct calls.
    decltype(&secret_password_storev_sync) Store = nullptr;
    decltype(&secret_password_lookupv_sync) Lookup = nullptr;
    decltype(&secret_password_clearv_sync) Clear = nullptr;
    decltype(&secret_password_free) Free = nullptr;
    decltype(&g_hash_table_new) HashNew = nullptr;
    decltype(&g_hash_table_insert) HashInsert = nullptr;
    decltype(&g_hash_table_unref) HashUnref = nullptr;
    decltype(&g_error_free) ErrorFree = nullptr;
    decltype(&g_str_hash) StrHash = nullptr;
    decltype(&g_str_equal) StrEqual = nullptr;

    // All ten must resolve: a partial set counts as no library.
    bool Loaded() const
    {
        return Store && Lookup && Clear && Free && HashNew && HashInsert && HashUnref && ErrorFree && StrHash &&
               StrEqual;
    }
};

// dlsym yields null for a missing symbol, which Loaded() then catches.
template <class T> void Resolve(void *handle, const char *name, T &function)
{
    function = reinterpret_cast<T>(dlsym(handle, name));
}

const TSecretFunctions &Secret()
{
    // call_once runs the load at most once, even across threads. A failed load is not retried, and
    // `functions` then stays all null.
    static TSecretFunctions functions;
    static std::once_flag once;
    std::call_once(once, [] {
        // With RTLD_LOCAL the library's symbols are not global, so every lookup goes through this
        // handle.
        void *handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        // The results are collected in a local copy, so `functions` is either complete or all
        // null, never half set.
        TSecretFunctions loaded;
        Resolve(handle, "secret_password_storev_sync", loaded.Store);
        Resolve(handle, "secret_password_lookupv_sync", loaded.Lookup);
        Resolve(handle, "secret_password_clearv_sync", loaded.Clear);
        Resolve(handle, "secret_password_free", loaded.Free);
        // GLib comes with libsecret; the handle's lookup reaches it.
        Resolve(handle, "g_hash_table_new", loaded.HashNew);
        Resolve(handle, "g_hash_table_insert", loaded.HashInsert);
        Resolve(handle, "g_hash_table_unref", loaded.HashUnref);
        Resolve(handle, "g_error_free", loaded.ErrorFree);
        Resolve(handle, "g_str_hash", loaded.StrHash);
        Resolve(handle, "g_str_equal", loaded.StrEqual);
        if (loaded.Loaded())
            functions = loaded; // the library stays loaded for the process
        else
            dlclose(handle);
    });
    return functions;
}

const SecretSchema *Schema()
{
    // The schema has no flags and two string attributes. Its attribute list ends with an entry
    // whose name is null, and the trailing fields are null.
    static const SecretSchema schema = {"com.velmar.Pagora.Setting",
                                        SECRET_SCHEMA_NONE,
                                        {{"setting", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"store", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// The attributes of one setting's item; the byte arrays must outlive it.
class TAttributes
{
public:
    // The table keeps pointers to the byte arrays' data without copying them. That is why fSetting
    // and fStore are members that live as long as the table. The store attribute separates items
    // of different settings stores.
    explicit TAttributes(const QString &settingName)
        : fSetting(settingName.toUtf8()), fStore(RegistryHiveFilePath(RegistryRoot::CurrentUser).toUtf8())
    {
        const TSecretFunctions &f = Secret();
        // Requires Secret().Loaded(): the calls go through the loaded pointers unchecked.
        fTable = f.HashNew(f.StrHash, f.StrEqual);
        f.HashInsert(fTable, const_cast<char *>("setting"), fSetting.data());
        f.HashInsert(fTable, const_cast<char *>("store"), fStore.data());
    }
    // Unref frees only the table. The table was made without destroy functions, so it frees
    // neither the literal keys nor the byte arrays.
    ~TAttributes() { Secret().HashUnref(fTable); }
    // A copy would unref the same table twice.
    TAttributes(const TAttributes &) = delete;
    TAttributes &operator=(const TAttributes &) = delete;

    GHashTable *Table() const { return fTable; }

private:
    QByteArray fSetting;
    QByteArray fStore;
    GHashTable *fTable = nullptr;
};

// Runs `call` with an error slot; false when it reported an error.
template <class Call> bool WithoutError(Call call)
{
    GError *error = nullptr;
    call(&error);
    if (!error)
        return true;
    Secret().ErrorFree(error);
    return false;
}

} // namespace

bool TSecretStore::Available()
{
    // A static local, so the probe runs once per process and its answer is reused.
    static const bool available = [] {
        // libsecret would otherwise try to launch a bus of its own.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !Secret().Loaded())
            return false;
        // The probe looks up a name that no row of the settings table uses. Finding nothing
        // without an error still counts as an answer.
        const TAttributes attributes(u"*probe*"_s);
        gchar *found = nullptr;
        const bool answered = WithoutError(
            [&](GError **error) { found = Secret().Lookup(Schema(), attributes.Table(), nullptr, error); });
        if (found)
            Secret().Free(found);
        return answered;
    }();
    return available;
}

std::optional<QString> TSecretStore::Lookup(const QString &settingName)
{
    if (!Available())
        return std::nullopt;
    const TAttributes attributes(settingName);
    gchar *found = nullptr;
    // An error and an absent item both give nothing, so callers cannot tell them apart.
    if (!WithoutError([&](GError **error) { found = Secret().Lookup(Schema(), attributes.Table(), nullptr, error); }))
        return std::nullopt;
    if (!found)
        return std::nullopt;
    // Copied into a QString before libsecret frees its buffer.
    const QString secret = QString::fromUtf8(found);
    Secret().Free(found);
    return secret;
}

bool TSecretStore::Store(const QString &settingName, const QString &secret)
{
    if (!Available())
        return false;
    const TAttributes attributes(settingName);
    // The result only says whether an error was reported, not whether an item existed.
    if (secret.isEmpty()) {
        // Removing what is not there is no failure.
        return WithoutError([&](GError **error) { Secret().Clear(Schema(), attributes.Table(), nullptr, error); });
    }
    // The item's label in the keyring, which keyring viewers show.
    const QByteArray label = "Pagora: " + settingName.toUtf8();
    const QByteArray password = secret.toUtf8();
    gboolean stored = FALSE;
    // Success needs both no reported error and a TRUE return from the store call.
    const bool clean = WithoutError([&](GError **error) {
        stored = Secret().Store(Schema(), attributes.Table(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                password.constData(), nullptr, error);
    });
    return clean && stored;
}
