/*
 * Tests the subject, CDATA and send-date rules shared by SMS requests, built through a bulk
 * request as the concrete type that carries them.
 */
#include "gateway/BulkSMSMessage.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

// The subject and date rules are the base's; a bulk request is the simplest
// concrete one to hold them.
TBulkSMSMessage Request(const QString &originalSubject, const QString &text, const QDateTime &sendDate = {})
{
    return TBulkSMSMessage({.SMSGateway = u"sms@gateway.example"_s,
                            .subjectOfOriginalMessage = originalSubject,
                            .text = text,
                            .id = 1,
                            .mailsCount = 1,
                            .sendDate = sendDate,
                            .recipients = {{u"+491511"_s, u"Anna"_s}}});
}

} // namespace

TEST(AbstractSMSMessage, SubjectRules)
{
    const QString long200 = QString(200, u'a');
    const QString longReply = QString(300, u'r');
    struct Case
    {
        const char *name;
        QString originalSubject;
        QString text;
        QString expected;
    };
    // CRLF becomes a space but a lone LF stays; empty text gives a placeholder; text is cut to 160
    // UTF-16 units. "cut after joining": 159 + 1 space + 3 = 163, cut to 159 plus the space. The
    // emoji takes two units: 159 + 2 = 161 would split it at 160, so it goes whole; 158 + 2 + 1
    // keeps it. A reply subject is "SMS: " and the replied-to subject, uncut, ignoring the text.
    const QList<Case> cases = {
        {"plain", {}, u"Hello"_s, u"Hello"_s},
        {"two lines joined", {}, u"Hello\r\nworld"_s, u"Hello world"_s},
        {"every line joined", {}, u"a\r\nb\r\n\r\nc"_s, u"a b  c"_s},
        {"lone LF kept", {}, u"a\nb"_s, u"a\nb"_s},
        {"empty", {}, {}, u"<empty_sms>"_s},
        {"cut at 160", {}, long200, QString(160, u'a')},
        {"exactly 160", {}, QString(160, u'b'), QString(160, u'b')},
        {"cut after joining", {}, QString(159, u'c') + u"\r\nxyz"_s, QString(159, u'c') + u' '},
        {"no half surrogate pair", {}, QString(159, u'd') + u"\U0001F600"_s, QString(159, u'd')},
        {"whole pair at the end", {}, QString(158, u'e') + u"\U0001F600x"_s, QString(158, u'e') + u"\U0001F600"_s},
        {"reply", u"Meeting"_s, u"Yes\r\nok"_s, u"SMS: Meeting"_s},
        {"reply in full", longReply, u"x"_s, u"SMS: "_s + longReply},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Request(c.originalSubject, c.text).Subject(), c.expected) << c.name;
}

TEST(AbstractSMSMessage, CDataSplitsOnlyTheSectionEnd)
{
    // The outer "<" and ">" are left to the caller; "]]>" is split into "]]" ending one section
    // and ">" opening the next, while other markup stays as typed.
    EXPECT_EQ(TAbstractSMSMessage::GetSafeXMLString(u"a]]>b<&"_s), u"![CDATA[a]]]]><![CDATA[>b<&]]"_s);
    // "]]" or "]>" without the full "]]>" does not end a section and stays whole.
    EXPECT_EQ(TAbstractSMSMessage::GetSafeXMLString(u"a]]b]>"_s), u"![CDATA[a]]b]>]]"_s);
}

TEST(AbstractSMSMessage, SendDateTextIsTheSameInEveryLocale)
{
    const QDateTime scheduled(QDate(2024, 3, 5), QTime(14, 7, 33));
    // An invalid date gives "0"; otherwise year, month, day, hours and minutes in a fixed form,
    // seconds dropped.
    EXPECT_EQ(TAbstractSMSMessage::SendDateText(QDateTime()), u"0"_s);
    EXPECT_EQ(TAbstractSMSMessage::SendDateText(scheduled), u"2024-03-05 14:07"_s);

    const QLocale saved;
    for (const QLocale &locale : {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Finnish),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(TAbstractSMSMessage::SendDateText(scheduled), u"2024-03-05 14:07"_s) << qPrintable(locale.name());
    }
    // Restores the default locale so later tests run with the one they started with.
    QLocale::setDefault(saved);
}
