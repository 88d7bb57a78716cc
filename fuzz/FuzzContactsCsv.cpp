// A contacts file to add recipients from: any bytes either read as contacts
// or give a message, and what was read writes and reads back unchanged.
#include "FuzzInput.h"

#include "base/Exception.h"
#include "contacts/CsvContactsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<TCsvContact> contacts;
    try {
        contacts = TCsvContactsFile::Parse(FuzzInput(data, size).Bytes());
    } catch (const Exception &error) {
        if (error.Message().isEmpty())
            std::abort();
        return 0;
    }
    for (const TCsvContact &contact : contacts) {
        if (contact.Phone.isEmpty())
            std::abort();
    }
    if (TCsvContactsFile::Parse(TCsvContactsFile::Format(contacts)) != contacts)
        std::abort();
    return 0;
}
