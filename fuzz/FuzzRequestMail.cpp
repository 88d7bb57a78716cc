// A single request as the SMTP provider mails it, from any recipient name,
// number, text and subject being answered. The mail has exactly the usual
// headers, all of them ASCII without control characters; no line is longer
// than the limits; the gateway is its only recipient; and the subject and the
// body decode to what the request holds. Read as XML, the body has exactly
// the elements of a request, and its texts are the typed texts.
#include "FuzzInput.h"

#include "gateway/MailSMSMessage.h"
#include "providers/smtp/MailDecoding.h"
#include "providers/smtp/MimeMessage.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <cstdlib>

namespace {

const QString kGateway = QStringLiteral("sms@gateway.example");

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// What an XML reader gives back of a text: the document is UTF-8, so a lone
// surrogate arrives as its replacement.
QString ThroughUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8());
}

void CheckParsedRequest(const TMailSMSMessage &request)
{
    const QByteArray body = request.BodyText().toUtf8();
    // NUL ends a document for every reader: nothing to compare then.
    if (body.contains('\0'))
        return;
    pugi::xml_document document;
    Check(document.load_buffer(body.constData(), body.size(), pugi::parse_default & ~pugi::parse_eol));
    const pugi::xml_node sms = document.child("SMS");
    Check(sms && !sms.next_sibling());
    const QList<QByteArray> names = {"PhoneNumber", "NameRecipient", "Text", "Subject",  "IsDelivery", "Id",
                                     "Count",       "AutoJournal",   "Guid", "SendDate", "OnHold"};
    qsizetype elements = 0;
    for (const pugi::xml_node &child : sms.children()) {
        Check(child.type() == pugi::node_element && names.contains(QByteArray(child.name())));
        ++elements;
    }
    Check(elements == names.size());
    for (const QByteArray &name : names)
        Check(sms.child(name.constData()));
    // Character data only, over as many sections as the text was split into.
    const auto text = [&sms](const char *name) {
        QByteArray value;
        for (const pugi::xml_node &child : sms.child(name).children()) {
            Check(child.type() == pugi::node_cdata || child.type() == pugi::node_pcdata);
            value += child.value();
        }
        return QString::fromUtf8(value);
    };
    Check(text("PhoneNumber") == ThroughUtf8(request.PhoneNumber()));
    Check(text("NameRecipient") == ThroughUtf8(request.RecipientName()));
    Check(text("Text") == ThroughUtf8(request.Text()));
    Check(text("Subject") == ThroughUtf8(request.Subject()));
    Check(text("Guid") == request.SmsGUID());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The request reads one setting (AddNameToEmail): a private, empty store.
    static QTemporaryDir settings;
    qputenv("PAGORA_REGISTRY_DIR", settings.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList texts = FuzzInput(data, size).Texts(4);
    TSMSRequestOrder order;
    order.SMSGateway = kGateway;
    order.recipientName = texts[0];
    order.phoneNumber = texts[1];
    order.text = texts[2];
    order.subjectOfOriginalMessage = texts[3];
    order.guid = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    const TMailSMSMessage request(order);
    CheckParsedRequest(request);

    TMimeMessage message;
    message.FromLogin = QStringLiteral("user@example.com");
    message.To = request.Recipient();
    message.Subject = request.Subject();
    message.Text = request.BodyText();
    message.Date = QDateTime(QDate(2024, 1, 2), QTime(3, 4));
    message.MessageId = QStringLiteral("id@example.com");
    const QByteArray mail = message.Encode();

    QByteArray body;
    const QList<QByteArray> headers = MailDecoding::HeaderLines(mail, &body);
    const QList<QByteArray> names = {"From",
                                     "To",
                                     "Subject",
                                     "Date",
                                     "Message-ID",
                                     "MIME-Version",
                                     "Content-Type",
                                     "Content-Transfer-Encoding",
                                     "Content-Description",
                                     "Content-Disposition"};
    QList<QByteArray> seen;
    for (const QByteArray &header : headers)
        seen.append(header.left(header.indexOf(':')));
    std::sort(seen.begin(), seen.end());
    QList<QByteArray> expected = names;
    std::sort(expected.begin(), expected.end());
    Check(seen == expected);

    for (const QByteArray &header : headers) {
        const QByteArray unfolded = QByteArray(header).replace("\r\n", "");
        for (const char c : unfolded) {
            const auto u = static_cast<unsigned char>(c);
            Check(u >= 0x20 && u < 0x7f);
        }
        for (const QByteArray &line : header.split('\n'))
            Check(line.size() <= 998);
    }
    for (const QByteArray &line : body.split('\n'))
        Check(line.size() <= 77); // 76 and the CR

    Check(TMimeMessage::BareAddress(request.Recipient()) == kGateway);
    const QString subject = MailDecoding::DecodeWords(MailDecoding::Header(mail, "Subject"));
    Check(subject == TMimeMessage::SanitizeHeaderText(request.Subject()));
    const QString decodedBody = QString::fromUtf8(MailDecoding::DecodeQuotedPrintable(body));
    QString sent = request.BodyText();
    sent.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Check(decodedBody == sent.replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return 0;
}
