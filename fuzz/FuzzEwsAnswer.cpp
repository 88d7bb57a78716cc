// An Exchange server's answer: any body parses or is refused with the
// program's error, and the error and paging tests, the server version and
// the folders and directory entries it holds are read without a request.
#include "FuzzInput.h"

#include "base/Exception.h"
#include "providers/ews/EWSConnection.h"
#include "providers/ews/EWSContacts.h"
#include "providers/ews/EWSXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = FuzzInput(data, size).Bytes();
    QString message;
    int offset = 0;
    TEWSConnection::IsError(body, message);
    TEWSConnection::IsLastPageOfResponse(body, offset);
    try {
        const TEWSAnswer answer(body);
        answer.IsError(message);
        answer.IsLastPage(offset);
        answer.MajorVersion();
        const TContactCustomFields fields;
        // Folders and personas are read from the answer alone.
        EWSXml::ForEachItem(answer.Document(), "t:ContactsFolder",
                            [&](const pugi::xml_node &node) { TContactsFolder folder(nullptr, &fields, node); });
        EWSXml::ForEachItem(answer.Document(), "Persona", [&](const pugi::xml_node &node) {
            TGALContact contact(nullptr, &fields, node);
            contact.DisplayName();
        });
    } catch (const Exception &) {
    }
    return 0;
}
