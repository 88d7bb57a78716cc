/*
 * Lists a contact's numbers by walking a fixed order of indices into PhoneKinds. For each kind it
 * reads the field through that kind's member pointer, then reads the extra numbers that MorePhones
 * stores under the same pointer. GetNotEmptyPhoneNumbers only formats that list. IsEmptyContact
 * checks the counted kinds and every MorePhones entry.
 */
#include "contacts/Contact.h"

#include "contacts/PhoneFields.h"
#include "common/Pagora.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The listed kinds in the order their numbers are offered.
constexpr std::array ListedOrder = {5, 2, 16, 1, 4, 0, 6, 7, 8, 9, 15, 18};

}  // namespace

TContact::TContact(const QString &name, const QString &email)
    : DisplayName(name.isEmpty() ? email : name), EMailAddress(email)
{
}

TPhoneNumbers TContact::GetPhoneNumbers() const
{
    TPhoneNumbers numbers;
    for (const int index : ListedOrder) {
        const TPhoneKind &kind = PhoneKinds[index];
        const QString &number = this->*kind.Field;
        if (!number.isEmpty())
            numbers.append({Pagora::tr(kind.Name), number});
        // With the field set, the first extra number is labelled "Mobile 2"; with the field empty,
        // a lone extra one is labelled "Mobile 1".
        int count = number.isEmpty() ? 0 : 1;
        for (const auto &[field, more] : MorePhones) {
            if (field == kind.Field && !more.isEmpty())
                numbers.append({u"%1 %2"_s.arg(Pagora::tr(kind.Name)).arg(++count), more});
        }
    }
    return numbers;
}

QStringList TContact::GetNotEmptyPhoneNumbers() const
{
    QStringList lines;
    for (const auto &[kindName, number] : GetPhoneNumbers())
        lines.append(number + u'\t' + kindName);
    return lines;
}

bool TContact::IsEmptyContact() const
{
    for (const TPhoneKind &kind : PhoneKinds) {
        // Kinds with no field pointer are skipped, so the dereference never touches a null member
        // pointer.
        if (kind.Counts && kind.Field && !(this->*kind.Field).isEmpty())
            return false;
    }
    // Extra numbers count whatever their kind, even one not flagged Counts.
    for (const auto &more : MorePhones) {
        if (!more.second.isEmpty())
            return false;
    }
    return true;
}
