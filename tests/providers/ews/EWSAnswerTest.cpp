// Reading answers without a server: the error test with its three
// response-code forms and its message choice, paging, the server version,
// answers that are not XML, and the loading of contacts and personas.

#include "providers/ews/EWSConnection.h"
#include "providers/ews/EWSContacts.h"
#include "providers/ews/EWSXml.h"
#include "support/EwsAnswers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Presets message to a non-empty marker, so each test shows that IsError overwrites it on every
// path, including with an empty string.
bool IsError(const QByteArray &answer, QString &message)
{
    message = u"not cleared"_s;
    return TEWSConnection::IsError(answer, message);
}

} // namespace

TEST(EWSAnswer, BlankAnswerIsAFailureWithoutMessage)
{
    // A null answer and a whitespace-only answer both fail and leave the message empty.
    for (const QByteArray &blank : {QByteArray(), QByteArray(" \r\n\t ")}) {
        QString message;
        EXPECT_TRUE(IsError(blank, message));
        EXPECT_EQ(message, QString());
    }
}

TEST(EWSAnswer, MessagesResponseCode)
{
    QString message;
    // A successful answer clears the message.
    EXPECT_FALSE(IsError(EwsAnswers::GetFolderOk(), message));
    EXPECT_EQ(message, QString());

    // For an error response, the message is the server's MessageText alone.
    EXPECT_TRUE(IsError(EwsAnswers::Error(u"GetFolder"_s, u"ErrorFolderNotFound"_s,
                                          u"The specified folder could not be found in the store."_s),
                        message));
    EXPECT_EQ(message, u"The specified folder could not be found in the store."_s);

    // Several matches of a name resolution count as success; ASCII case ignored.
    EXPECT_FALSE(
        IsError(EwsAnswers::ResolveNames({EwsAnswers::NumberedContact(1), EwsAnswers::NumberedContact(2)}), message));
    EXPECT_FALSE(
        IsError(EwsAnswers::Error(u"ResolveNames"_s, u"errornameresolutionmultipleresults"_s, u"x"_s), message));
    EXPECT_FALSE(IsError(EwsAnswers::Error(u"GetFolder"_s, u"noerror"_s, {}), message));
}

TEST(EWSAnswer, FaultResponseCodeAndViolation)
{
    QString message;
    // A SOAP fault with a response code, a fault string and a schema violation detail.
    EXPECT_TRUE(IsError(EwsAnswers::SoapFault(u"ErrorSchemaValidation"_s, u"The request failed schema validation."_s,
                                              u"The element 'FindItem' has invalid child element 'Foo'."_s),
                        message));
    // No m:MessageText: the violation.
    EXPECT_EQ(message, u"The element 'FindItem' has invalid child element 'Foo'."_s);

    // Neither m:MessageText nor t:Violation: the answer's text, entities
    // read.
    const QByteArray fault = EwsAnswers::SoapFault(u"ErrorInvalidServerVersion"_s, u"The version's invalid."_s);
    EXPECT_TRUE(IsError(fault, message));
    // Text nodes are joined with single spaces in document order. The fault carries the code and
    // the reason twice, once with the a: prefix, so both appear twice.
    EXPECT_EQ(message, u"a:ErrorInvalidServerVersion The version's invalid. ErrorInvalidServerVersion The "
                       u"version's invalid."_s);

    // e:ResponseCode NoError is a success (and "ErrorNameResolutionMultipleResults" is not one there).
    EXPECT_FALSE(IsError(EwsAnswers::SoapFault(u"NoError"_s, u"fine"_s), message));
    EXPECT_TRUE(IsError(EwsAnswers::SoapFault(u"ErrorNameResolutionMultipleResults"_s, u"x"_s), message));
}

TEST(EWSAnswer, UnprefixedResponseCode)
{
    QString message;
    // An empty people search still carries a success code in the default namespace.
    EXPECT_FALSE(IsError(EwsAnswers::FindPeople({}), message));
    // The response elements have no prefix and use a default namespace, so the code must be
    // matched by local name.
    const QByteArray failed = EwsAnswers::Envelope(
        "<GetPersonaResponseMessage ResponseClass=\"Error\" "
        "xmlns=\"http://schemas.microsoft.com/exchange/services/2006/messages\"><MessageText>The specified object "
        "was not found in the store.</MessageText><ResponseCode>ErrorItemNotFound</ResponseCode>"
        "</GetPersonaResponseMessage>",
        15);
    EXPECT_TRUE(IsError(failed, message));
    // The server's message in whatever namespace form, not the envelope.
    EXPECT_EQ(message, u"The specified object was not found in the store."_s);
    // The same answer under the prefix x: is read the same way, so the prefix itself does not
    // matter.
    const QByteArray otherPrefix = EwsAnswers::Envelope(
        "<x:GetPersonaResponseMessage ResponseClass=\"Error\" "
        "xmlns:x=\"http://schemas.microsoft.com/exchange/services/2006/messages\"><x:MessageText>Gone.</x:MessageText>"
        "<x:ResponseCode>ErrorItemNotFound</x:ResponseCode></x:GetPersonaResponseMessage>",
        15);
    EXPECT_TRUE(IsError(otherPrefix, message));
    EXPECT_EQ(message, u"Gone."_s);
}

TEST(EWSAnswer, NoResponseCodeIsAFailure)
{
    QString message;
    // Well-formed, but no ResponseCode anywhere.
    const QByteArray answer = EwsAnswers::Envelope("<m:Whatever xmlns:m=\"urn:m\"/>");
    EXPECT_TRUE(IsError(answer, message));
    // No text to quote either.
    EXPECT_EQ(message, u"The Exchange server gave an answer without a response code."_s);
}

TEST(EWSAnswer, OnlyTheFirstResponseCodeCounts)
{
    QString message;
    // The batch holds a success message first and a failed one second.
    const QByteArray batch = EwsAnswers::Envelope(
        "<m:GetItemResponse xmlns:m=\"urn:m\"><m:ResponseMessages>"
        "<m:GetItemResponseMessage ResponseClass=\"Success\"><m:ResponseCode>NoError</m:ResponseCode>"
        "</m:GetItemResponseMessage><m:GetItemResponseMessage ResponseClass=\"Error\">"
        "<m:MessageText>The specified object was not found in the store.</m:MessageText>"
        "<m:ResponseCode>ErrorItemNotFound</m:ResponseCode></m:GetItemResponseMessage>"
        "</m:ResponseMessages></m:GetItemResponse>");
    // The later failure goes unreported because IsError reads only the first code.
    EXPECT_FALSE(IsError(batch, message));
}

TEST(EWSAnswer, Paging)
{
    int offset = 0;
    // The returned offset is the answer's IndexedPagingOffset, here 200, not the page size.
    EXPECT_FALSE(TEWSConnection::IsLastPageOfResponse(EwsAnswers::FindItemPage({}, 200, 250, false), offset));
    EXPECT_EQ(offset, 200);
    EXPECT_TRUE(TEWSConnection::IsLastPageOfResponse(EwsAnswers::FindItemPage({}, 250, 250, true), offset));
    EXPECT_EQ(offset, 250);
    // No IndexedPagingOffset (or not a number): 100; "TRUE" in any case.
    EXPECT_TRUE(TEWSConnection::IsLastPageOfResponse(
        EwsAnswers::Envelope("<m:RootFolder xmlns:m=\"urn:m\" IncludesLastItemInRange=\"TRUE\"/>"), offset));
    // The offset is overwritten on every call: after 250 above, a missing offset gives 100, not
    // the previous value.
    EXPECT_EQ(offset, 100);
    // A non-numeric offset also gives 100, and a missing IncludesLastItemInRange counts as not
    // last.
    EXPECT_FALSE(TEWSConnection::IsLastPageOfResponse(
        EwsAnswers::Envelope("<m:RootFolder xmlns:m=\"urn:m\" IndexedPagingOffset=\"x\"/>"), offset));
    EXPECT_EQ(offset, 100);

    // A text that is not XML is an error and ends the paging; neither test throws.
    const QByteArray garbage = "INFO: Running with entropic power schedule\n<unclosed";
    QString message;
    EXPECT_TRUE(TEWSConnection::IsError(garbage, message));
    EXPECT_FALSE(message.isEmpty());
    // Non-XML counts as the last page, so a paging loop stops rather than asking again.
    EXPECT_TRUE(TEWSConnection::IsLastPageOfResponse(garbage, offset));
}

TEST(EWSAnswer, MajorVersion)
{
    // The major version comes from the envelope's server version header.
    EXPECT_EQ(TEWSAnswer(EwsAnswers::GetFolderOk(14)).MajorVersion(), 14);
    EXPECT_EQ(TEWSAnswer(EwsAnswers::GetFolderOk(15)).MajorVersion(), 15);
    // GetFolderOk(0) reads as -1, the same as an unreadable number.
    EXPECT_EQ(TEWSAnswer(EwsAnswers::GetFolderOk(0)).MajorVersion(), -1);
    // A blank answer parses without throwing and has no version, so it reads as 0, distinct from
    // -1.
    EXPECT_EQ(TEWSAnswer(" ").MajorVersion(), 0);
    // Envelope writes MajorVersion="14" by default; the replace makes the attribute non-numeric.
    EXPECT_EQ(TEWSAnswer(EwsAnswers::Envelope("<x/>").replace("MajorVersion=\"14\"", "MajorVersion=\"fourteen\""))
                  .MajorVersion(),
              -1);
}

TEST(EWSAnswer, NotXmlIsTheProgramsOwnError)
{
    const QByteArray full = EwsAnswers::GetFolderOk();
    // Plain text, unclosed HTML, a truncated answer, mismatched tags and a million '<' characters.
    // Each must throw EEWSAnswerError, not some other exception.
    for (const QByteArray &bad : {QByteArray("Service Unavailable"), QByteArray("<html><body>Bad gateway</body>"),
                                  full.left(full.size() / 2), QByteArray("<a><b></a>"), QByteArray(1000000, '<')}) {
        try {
            TEWSAnswer answer(bad);
            ADD_FAILURE() << "parsed: " << bad.left(60).constData();
        } catch (const EEWSAnswerError &e) {
            EXPECT_TRUE(e.Message().startsWith(u"The Exchange server's answer is not valid XML: "_s))
                << qPrintable(e.Message());
        }
    }
}

TEST(EWSAnswer, DeepNestingDoesNotCrash)
{
    const int depth = 200000;
    // 200000 nested elements, with the response code at the bottom; the parse and the search must
    // both get through that depth.
    QByteArray deep =
        EwsAnswers::Envelope(QByteArray("<x>").repeated(depth) + "<m:ResponseCode>NoError</m:ResponseCode>" +
                             QByteArray("</x>").repeated(depth));
    // Binds the m: prefix on the body, so the deep ResponseCode is in a declared namespace.
    deep.replace("<s:Body ", "<s:Body xmlns:m=\"urn:m\" ");
    const TEWSAnswer answer(deep);
    QString message;
    // IsError on an already parsed answer behaves like the static form.
    EXPECT_FALSE(answer.IsError(message));
}

TEST(EWSAnswer, TextIsDecodedAsUtf8)
{
    // Non-ASCII server text must come back intact: an en dash, guillemets and Cyrillic letters.
    const QByteArray answer =
        EwsAnswers::Error(u"GetFolder"_s, u"ErrorAccessDenied"_s, u"Zugriff verweigert – «Жанна»"_s);
    QString message;
    EXPECT_TRUE(IsError(answer, message));
    EXPECT_EQ(message, u"Zugriff verweigert – «Жанна»"_s);
}

// Contacts loaded from elements; the connection is never used (every
// address is an SMTP address).
class EWSContactLoading : public ::testing::Test
{
protected:
    TEWSConnection fConnection{u"user"_s, u"secret"_s, u"http://127.0.0.1:9/EWS/Exchange.asmx"_s};
};

TEST_F(EWSContactLoading, LocalContact)
{
    EwsAnswers::Contact source = EwsAnswers::NumberedContact(7);
    source.Email = u"SMTP:anna.berg@example.com"_s;
    source.Phones = {{u"businessfax"_s, u"1"_s},
                     {u"OtherFax"_s, u"2"_s},
                     {u"BusinessPhone"_s, u"3"_s},
                     {u"MobilePhone"_s, u"4"_s},
                     {u"HomeFax"_s, u"5"_s},
                     {u"HomePhone"_s, u"6"_s},
                     {u"OtherTelephone"_s, u"7"_s},
                     {u"RadioPhone"_s, u"8"_s},
                     {u"Callback"_s, u"9"_s},
                     {u"AssistantPhone"_s, u"10"_s},
                     {u"Telex"_s, u"11"_s},
                     {u"TtyTddPhone"_s, u"12"_s},
                     {u"Pager"_s, u"13"_s},
                     {u"CarPhone"_s, u"14"_s},
                     {u"BusinessPhone2"_s, u"15"_s},
                     {u"HomePhone2"_s, u"16"_s},
                     {u"CompanyMainPhone"_s, u"17"_s},
                     {u"Isdn"_s, u"18"_s},
                     {u"PrimaryPhone"_s, u"19"_s},
                     {u"MobilePhone"_s, u"4b"_s}};
    const TEWSAnswer answer(EwsAnswers::GetItemContacts({source}));
    // First returns the first matching element in document order.
    const TLocalContact contact(&fConnection, nullptr, answer.First("t:Contact"));
    // The ID pairs the item's Id with its ChangeKey.
    EXPECT_EQ(contact.ID, TItemID(source.Id, source.ChangeKey));
    EXPECT_EQ(contact.ParentFolderID.ID, source.ParentId);
    EXPECT_FALSE(contact.ReadOnly());
    EXPECT_EQ(contact.DisplayName(), u"Contact 007"_s);
    EXPECT_EQ(contact.GivenName, u"Given007"_s);
    EXPECT_EQ(contact.Surname, u"Surname007"_s);
    EXPECT_EQ(contact.Company, u"Velmar GmbH"_s);
    // The "SMTP:" prefix is stripped from the address.
    EXPECT_EQ(contact.Email, u"anna.berg@example.com"_s);
    // "businessfax" is given in lower case and still fills BusinessFax, so phone keys are matched
    // without regard to case.
    EXPECT_EQ(contact.BusinessFax, u"1"_s);
    EXPECT_EQ(contact.OtherFax, u"2"_s);
    EXPECT_EQ(contact.BusinessPhone, u"3"_s);
    EXPECT_EQ(contact.MobilePhone, u"4b"_s); // a later entry with the same key wins
    EXPECT_EQ(contact.HomeFax, u"5"_s);
    EXPECT_EQ(contact.HomePhone, u"6"_s);
    EXPECT_EQ(contact.OtherPhone, u"7"_s);
    EXPECT_EQ(contact.RadioPhone, u"8"_s);
    EXPECT_EQ(contact.CallbackPhone, u"9"_s);
    EXPECT_EQ(contact.AssistantPhone, u"10"_s);
    EXPECT_EQ(contact.Telex, u"11"_s);
    EXPECT_EQ(contact.TTYTDDPhone, u"12"_s);
    EXPECT_EQ(contact.Pager, u"13"_s);
    EXPECT_EQ(contact.CarPhone, u"14"_s);
    EXPECT_EQ(contact.OfficePhone2, u"15"_s);
    EXPECT_EQ(contact.HomePhone2, u"16"_s);
    EXPECT_EQ(contact.CompanyPhone, u"17"_s);
    // Title was not given, so it stays empty.
    EXPECT_EQ(contact.Title, QString());
}

TEST_F(EWSContactLoading, DisplayNameFallback)
{
    EwsAnswers::Contact source;
    source.GivenName = u"Anna"_s;
    source.Surname = u"Berg"_s;
    // The second contact has no fields at all.
    const TEWSAnswer answer(EwsAnswers::GetItemContacts({source, EwsAnswers::Contact()}));
    std::vector<pugi::xml_node> nodes;
    // Collects every t:Contact in document order, here both contacts.
    EWSXml::ForEachNamed(answer.Document(), "t:Contact", [&](const pugi::xml_node &node) { nodes.push_back(node); });
    ASSERT_EQ(nodes.size(), 2u);
    const TLocalContact named(&fConnection, nullptr, nodes[0]);
    // With no stored display name, given name and surname are joined with a space.
    EXPECT_EQ(named.DisplayName(), u"Anna Berg"_s);
    // The fallback is computed and not stored.
    EXPECT_EQ(named.StoredDisplayName(), QString());
    const TLocalContact empty(&fConnection, nullptr, nodes[1]);
    // With no names at all, the fallback is the separating space alone.
    EXPECT_EQ(empty.DisplayName(), u" "_s);
    // A directory entry (no identifiers) is read-only.
    EXPECT_TRUE(empty.ReadOnly());
}

TEST_F(EWSContactLoading, CustomFields)
{
    // Maps a property set and name in the answer to a custom field the contact can look up.
    const TContactCustomFields fields = {{u"{00020329-0000-0000-C000-000000000046}"_s, u"Kostenstelle"_s}};
    const QByteArray withProperty = EwsAnswers::Envelope(
        "<m:GetItemResponse xmlns:m=\"urn:m\" xmlns:t=\"urn:t\"><t:Contact><t:ItemId Id=\"A\" ChangeKey=\"B\"/>"
        "<t:ExtendedProperty><t:ExtendedFieldURI PropertySetId=\"{00020329-0000-0000-C000-000000000046}\" "
        "PropertyName=\"Kostenstelle\" PropertyType=\"String\"/><t:Value>4711</t:Value></t:ExtendedProperty>"
        "</t:Contact></m:GetItemResponse>");
    const TEWSAnswer answer(withProperty);
    const TLocalContact contact(&fConnection, &fields, answer.First("t:Contact"));
    // The property's Value text is found by the field's name.
    EXPECT_EQ(contact.GetCustomFieldValue(u"Kostenstelle"_s), u"4711"_s);
    // An unknown field name gives an empty string, not an error.
    EXPECT_EQ(contact.GetCustomFieldValue(u"Other"_s), QString());

    // A property the contact does not know raises.
    try {
        // Without a field list, the same extended property cannot be matched, and the constructor
        // throws.
        const TLocalContact unknown(&fConnection, nullptr, answer.First("t:Contact"));
        ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Custom field doesn't found."_s);
    }
}

TEST_F(EWSContactLoading, Persona)
{
    EwsAnswers::Persona source;
    source.Id = u"AAUQAAB+persona=="_s;
    source.DisplayName = u"Jörg Schmidt"_s;
    source.GivenName = u"Jörg"_s;
    source.Surname = u"Schmidt"_s;
    source.Company = u"Velmar"_s;
    source.Title = u"Einkauf"_s;
    // Addresses are listed EX first, then "smtp" in lower case, then "SMTP".
    source.Addresses = {{u"EX"_s, u"/o=Velmar/cn=Recipients/cn=joerg"_s},
                        {u"smtp"_s, u"joerg.schmidt@example.com"_s},
                        {u"SMTP"_s, u"js@example.com"_s}};
    // Persona phone keys differ from contact keys: business numbers, work faxes, organization main
    // phones and business numbers 2 map to BusinessPhone, BusinessFax, CompanyPhone and
    // OfficePhone2.
    source.Phones = {{u"BusinessPhoneNumbers"_s, u"+49 30 1"_s},
                     {u"WorkFaxes"_s, u"+49 30 2"_s},
                     {u"OrganizationMainPhones"_s, u"+49 30 0"_s},
                     {u"BusinessPhoneNumbers2"_s, u"+49 30 3"_s}};
    const TEWSAnswer answer(EwsAnswers::GetPersona(source));
    TGALContact contact(&fConnection, nullptr, answer.First("Persona"));
    EXPECT_EQ(contact.ID.ID, source.Id);
    EXPECT_EQ(contact.DisplayName(), u"Jörg Schmidt"_s);
    EXPECT_EQ(contact.Title, u"Einkauf"_s);
    EXPECT_EQ(contact.Company, u"Velmar"_s);
    // The first SMTP address in document order (the persona's own
    // EmailAddress comes first here and is of type EX).
    EXPECT_EQ(contact.Email, u"joerg.schmidt@example.com"_s);
    EXPECT_EQ(contact.BusinessPhone, u"+49 30 1"_s);
    EXPECT_EQ(contact.BusinessFax, u"+49 30 2"_s);
    EXPECT_EQ(contact.CompanyPhone, u"+49 30 0"_s);
    EXPECT_EQ(contact.OfficePhone2, u"+49 30 3"_s);
    EXPECT_EQ(contact.MobilePhone, QString()); // none given
    EXPECT_TRUE(contact.ReadOnly());
    QString message;
    // Saving a read-only contact fails with a message and does not throw.
    EXPECT_FALSE(contact.Save(message));
    EXPECT_EQ(message, u"This contact is readonly."_s);
}

TEST(EWSXmlSearch, DocumentOrderAndItems)
{
    // id 2 is nested in id 1, id 3 sits under another element next to text, and id 4 follows at
    // the top level.
    const TEWSAnswer answer(QByteArray("<r><a id=\"1\"><a id=\"2\"/></a><b><a id=\"3\"/>text</b><a id=\"4\"/></r>"));
    QStringList named;
    EWSXml::ForEachNamed(answer.Document(), "a",
                         [&](const pugi::xml_node &node) { named.append(EWSXml::Attribute(node, "id")); });
    // ForEachNamed visits nested matches too, in preorder.
    EXPECT_EQ(named, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // Items are not searched inside items.
    QStringList items;
    EWSXml::ForEachItem(answer.Document(), "a",
                        [&](const pugi::xml_node &node) { items.append(EWSXml::Attribute(node, "id")); });
    // ForEachItem does not descend into a match, so id 2 inside id 1 is skipped.
    EXPECT_EQ(items, (QStringList{u"1"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(EWSXml::Attribute(answer.First("a"), "id"), u"1"_s);
    // A missing element is a null node that tests false; Text and Attribute then return the given
    // fallback.
    EXPECT_FALSE(answer.First("c"));
    EXPECT_EQ(EWSXml::Text(answer.First("c"), u"fallback"_s), u"fallback"_s);
    EXPECT_EQ(EWSXml::Attribute(answer.First("c"), "id", u"none"_s), u"none"_s);
    // ToQString decodes the bytes as UTF-8.
    EXPECT_EQ(EWSXml::ToQString("caf\xC3\xA9 \xE2\x80\x93 ok"), u"café – ok"_s);
}

TEST_F(EWSContactLoading, ReadContactDetails)
{
    const TContactCustomFields fields = {{u"{00020329-0000-0000-C000-000000000046}"_s, u"Kostenstelle"_s}};
    // Two response messages with one contact each; only the first carries the custom field's
    // property.
    const QByteArray withProperty = EwsAnswers::Envelope(
        "<m:GetItemResponse xmlns:m=\"urn:m\" xmlns:t=\"urn:t\"><m:ResponseMessages>"
        "<m:GetItemResponseMessage ResponseClass=\"Success\"><m:ResponseCode>NoError</m:ResponseCode><m:Items>"
        "<t:Contact><t:ItemId Id=\"A\" ChangeKey=\"B\"/><t:DisplayName>Anna</t:DisplayName>"
        "<t:ExtendedProperty><t:ExtendedFieldURI PropertySetId=\"{00020329-0000-0000-C000-000000000046}\" "
        "PropertyName=\"Kostenstelle\" PropertyType=\"String\"/><t:Value>4711</t:Value></t:ExtendedProperty>"
        "</t:Contact></m:Items></m:GetItemResponseMessage>"
        "<m:GetItemResponseMessage ResponseClass=\"Success\"><m:ResponseCode>NoError</m:ResponseCode><m:Items>"
        "<t:Contact><t:ItemId Id=\"C\" ChangeKey=\"D\"/><t:DisplayName>Bert</t:DisplayName></t:Contact>"
        "</m:Items></m:GetItemResponseMessage></m:ResponseMessages></m:GetItemResponse>");
    TEWSContactList contacts;
    // The return value is the number of contacts read by this call.
    EXPECT_EQ(ReadContactDetails(TEWSAnswer(withProperty), &fConnection, &fields, contacts), 2);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0]->DisplayName(), u"Anna"_s);
    EXPECT_EQ(contacts[0]->GetCustomFieldValue(u"Kostenstelle"_s), u"4711"_s);
    EXPECT_EQ(contacts[1]->DisplayName(), u"Bert"_s);
    // A contact without the property gives an empty value.
    EXPECT_EQ(contacts[1]->GetCustomFieldValue(u"Kostenstelle"_s), QString());

    // Appends; without the text in the answer there is nothing to look for.
    EXPECT_EQ(ReadContactDetails(TEWSAnswer(EwsAnswers::GetItemContacts({EwsAnswers::NumberedContact(3)})),
                                 &fConnection, &fields, contacts),
              1);
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[2]->DisplayName(), u"Contact 003"_s);
}
