/*
 * Checks the input of service requests before they go. Each check returns a translated message to
 * show, or an empty string when the input passes. ThreadNumbers also hands back the parsed
 * numbers.
 */
#include "gateway/ServiceRequestChecks.h"

#include "base/Exception.h"
#include "common/Pagora.h"
#include "settings/ApplicationSettings.h"
#include "settings/SettingsValidation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Caps how many wrong numbers the message lists after its first line.
constexpr int kMaxWrongShown = 15;

} // namespace

QString ServiceRequestChecks::Gateway(QString &gateway)
{
    // The out parameter is set before the checks, so the caller gets the stored value even when a
    // check fails.
    gateway = TApplicationSettings::GetSMSGateway();
    // Without an address the provider would refuse the mail with no word on
    // why; a stored value that is no address never reaches the envelope.
    if (gateway.isEmpty())
        return Pagora::tr("Please fill in the \"Gateway address\" in the Settings before sending any SMS.");
    // A stored value that is not an address gets the validation module's own gateway message.
    if (!TSettingsValidation::IsValidAddress(gateway))
        return TSettingsValidation::GatewayMessage(gateway);
    return {};
}

QString ServiceRequestChecks::Period(const QDate &from, const QDate &to)
{
    // Equal dates pass, giving a one-day period.
    if (from > to)
        return Pagora::tr("\"To\" date should be greater than \"From\" date.");
    return {};
}

QString ServiceRequestChecks::GuidText(const QString &text)
{
    if (text.isEmpty())
        return Pagora::tr("Please input GUID");
    for (const QChar c : text) {
        // The GUIDs go into <GuidList> unescaped, so these characters could end or break the
        // element.
        if (c == u'<' || c == u'>' || c == u'&' || c.category() == QChar::Other_Control)
            return Pagora::tr("The GUID text must not contain \"<\", \">\", \"&\" or control characters.");
    }
    return {};
}

QString ServiceRequestChecks::ThreadNumbers(const QString &text, QList<TRecipientAddress> &numbers,
                                            const TRecipientGroups &groups)
{
    // Cleared first, so on any failure the caller is left with an empty list.
    numbers.clear();
    try {
        // Parsing may throw. Its Exception message is then returned as the error text.
        const TResolveAddressString parsed(text, groups);
        // The order of the checks matters: a dial plan that cannot be read is reported first, then
        // empty groups, then an empty list, then wrong numbers.
        if (!parsed.DialPlanLoadError().isEmpty()) {
            return Pagora::tr("The dial plan \"%1\" cannot be read: %2")
                       .arg(TApplicationSettings::GetDialPlan(), parsed.DialPlanLoadError()) +
                   u"\r\n"_s + Pagora::tr("Please check settings or contact your system administrator.");
        }
        if (const QString empty = parsed.EmptyGroupsMessage(); !empty.isEmpty())
            return empty;
        if (parsed.UniqueAddresses().isEmpty())
            return Pagora::tr("Please fill in the \"Phone Numbers\" before sending a request.");
        if (!parsed.IsCorrectAddresses()) {
            return u"%1: %2%3"_s.arg(
                Pagora::tr("Phone number list contains wrong phone number(s) (only numerals are allowed)"), u"\r\n"_s,
                parsed.GetWrongAddressAsString(u"\r\n"_s, kMaxWrongShown));
        }
        // Filled only once every check has passed.
        numbers = parsed.UniqueAddresses();
    } catch (const Exception &e) {
        return e.Message();
    }
    return {};
}
