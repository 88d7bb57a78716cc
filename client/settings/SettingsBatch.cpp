#include "settings/SettingsBatch.h"

#include "settings/ApplicationSettings.h"
#include "settings/SettingsScrambler.h"

namespace {

bool IsTextKind(TSettingKind kind)
{
    return kind == TSettingKind::Text || kind == TSettingKind::Port || kind == TSettingKind::Language ||
           kind == TSettingKind::Secret || kind == TSettingKind::GatewayAddress || kind == TSettingKind::BaseUrl ||
           kind == TSettingKind::ContactsApi || kind == TSettingKind::HostPort;
}

bool IsIntegerKind(TSettingKind kind)
{
    return kind == TSettingKind::Integer || kind == TSettingKind::ConnectionType;
}

} // namespace

TSettingsBatch::TSettingsBatch(RegistryRoot root) : fRoot(root) {}

void TSettingsBatch::Add(TSettingKey key, bool kindFits, const QString &stored)
{
    const bool hiveFits =
        fRoot == RegistryRoot::CurrentUser ? TSettingKeys::IsPerUser(key) : TSettingKeys::IsPerMachine(key);
    if (!kindFits || !hiveFits) {
        fFits = false;
        return;
    }
    fValues.append(FileRegistryHive::Value{TSettingKeys::Name(key), stored});
}

void TSettingsBatch::SetText(TSettingKey key, const QString &text)
{
    const TSettingKind kind = TSettingKeys::Info(key).Kind;
    Add(key, IsTextKind(kind), kind == TSettingKind::Secret ? ScrambleSettingText(text) : text);
}

void TSettingsBatch::SetBoolean(TSettingKey key, bool value)
{
    Add(key, TSettingKeys::Info(key).Kind == TSettingKind::Boolean, TApplicationSettings::FormatBoolean(value));
}

void TSettingsBatch::SetInteger(TSettingKey key, int value)
{
    Add(key, IsIntegerKind(TSettingKeys::Info(key).Kind), QString::number(value));
}

void TSettingsBatch::SetNameList(TSettingKey key, const QStringList &names)
{
    Add(key, TSettingKeys::Info(key).Kind == TSettingKind::NameList, TApplicationSettings::FormatNameList(names));
}

void TSettingsBatch::SetColumnList(TSettingKey key, const QList<bool> &columns)
{
    Add(key, TSettingKeys::Info(key).Kind == TSettingKind::ColumnList, TApplicationSettings::FormatColumnList(columns));
}

void TSettingsBatch::SetFromText(TSettingKey key, const QString &text)
{
    if (!TSettingKeys::Validate(key, text).isEmpty()) {
        fFits = false;
        return;
    }
    const TSettingKind kind = TSettingKeys::Info(key).Kind;
    if (kind == TSettingKind::Boolean)
        SetBoolean(key, TApplicationSettings::ParseBoolean(text).value_or(false));
    else if (IsIntegerKind(kind))
        SetInteger(key, text.trimmed().toInt());
    else if (kind == TSettingKind::NameList)
        SetNameList(key, TApplicationSettings::ParseNameList(text));
    else if (kind == TSettingKind::ColumnList)
        SetColumnList(key, TApplicationSettings::ParseColumnList(text));
    else
        SetText(key, text);
}

bool TSettingsBatch::Commit() const
{
    if (!fFits)
        return false;
    if (fValues.isEmpty())
        return true;
    return WriteRegistryStrings(fRoot, TApplicationSettings::SettingsKey, fValues);
}
