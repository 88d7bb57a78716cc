// Google's answers: the token endpoint's JSON, a People API page and the
// contacts feed's XML pages and error pages. The first byte chooses the
// reader; any rest is read or refused with the program's error.
#include "FuzzInput.h"

#include "base/Exception.h"
#include "providers/google/GoogleContact.h"
#include "providers/google/GoogleOAuth.h"
#include "providers/google/PeopleContactsReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray answer = FuzzInput(data + 1, size - 1).Bytes();
    QString next;
    try {
        switch (data[0] % 4) {
        case 0:
            for (const char *member : {"access_token", "refresh_token", "expires_in", "email", "error"})
                TOAuth::GetJSONParamValue(QString::fromLatin1(member), answer);
            break;
        case 1: {
            const QJsonObject page = QJsonDocument::fromJson(answer).object();
            for (const QJsonValue &person : page.value(QStringLiteral("connections")).toArray())
                TPeopleContactsReader::ContactOf(person.toObject());
            for (const QJsonValue &group : page.value(QStringLiteral("contactGroups")).toArray())
                TPeopleContactsReader::GroupOf(group.toObject());
            break;
        }
        case 2:
            TGoogleContact::ParseGroups(answer, next);
            break;
        default:
            TGoogleContact::ParseContacts(answer, next);
            TGoogleContact::ErrorMessageOf(answer);
            break;
        }
    } catch (const Exception &) {
    }
    return 0;
}
