// The service requests' subjects and bodies, byte for byte as the gateway
// reads them.

#include "gateway/CommaText.h"
#include "gateway/DiscussionThreadRequest.h"
#include "gateway/Journal.h"
#include "gateway/ScheduledListRequest.h"
#include "gateway/ScheduledSmsCommand.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// TJournal joins ids and GUIDs with CommaText, each list in its own order, so the nth id pairs
// with the nth GUID.
TEST(ServiceRequests, JournalListsIdsAndGuidsInTheSameOrder)
{
    const TJournal journal({u"12"_s, u"15"_s}, {u"{AAAA-1}"_s, u"{BBBB-2}"_s});
    EXPECT_EQ(TJournal::Subject(), u"Journal request"_s);
    EXPECT_EQ(journal.ToXmlString(), u"<Journal>\r\n<Id>12,15</Id>\r\n<Guid>{AAAA-1},{BBBB-2}</Guid>\r\n</Journal>"_s);
    // Empty lists still produce both elements, with nothing between the tags.
    EXPECT_EQ(TJournal({}, {}).ToXmlString(), u"<Journal>\r\n<Id></Id>\r\n<Guid></Guid>\r\n</Journal>"_s);

    // CommaText quotes an item holding a space, comma or double quote, and doubles any quotes
    // inside it, so say "hi" becomes "say ""hi""". An empty item adds nothing after its comma,
    // which leaves a trailing comma.
    const struct
    {
        QStringList items;
        QString text;
    } cases[] = {
        {{u"a"_s, u"b c"_s, u"d,e"_s, u"say \"hi\""_s, u""_s}, u"a,\"b c\",\"d,e\",\"say \"\"hi\"\"\","_s},
        {{u"only"_s}, u"only"_s},
        {{}, u""_s},
    };
    // qPrintable(c.text) names the failing case in gtest's message.
    for (const auto &c : cases)
        EXPECT_EQ(CommaText(c.items), c.text) << qPrintable(c.text);
}

TEST(ServiceRequests, DiscussionThreadNamesEveryNumberInOrder)
{
    // A period that starts and ends on the same day is accepted. The second interlocutor has a
    // null name.
    const TDiscussionThreadRequest request(QDate(2026, 12, 1), QDate(2026, 12, 1),
                                           {{u"+491711234567"_s, u"Anna Berg"_s}, {u"0301234"_s, QString()}});
    EXPECT_EQ(TDiscussionThreadRequest::Subject(), u"Discussion thread request"_s);
    // Each interlocutor becomes one <I> element with phone and name in CDATA, followed by CRLF; a
    // null name gives empty CDATA.
    EXPECT_EQ(request.ToXmlString(),
              u"<DiscussionThreadRequest>\r\n<FromDate>2026-12-01</FromDate>\r\n<ToDate>2026-12-01</ToDate>\r\n"
              u"<Interlocutors><I><P><![CDATA[+491711234567]]></P><N><![CDATA[Anna Berg]]></N></I>\r\n"
              u"<I><P><![CDATA[0301234]]></P><N><![CDATA[]]></N></I>\r\n</Interlocutors>\r\n"
              u"</DiscussionThreadRequest>"_s);
}

TEST(ServiceRequests, ScheduledListAndCommands)
{
    EXPECT_EQ(TScheduledListRequest::Subject(), u"Scheduled SMS list request"_s);
    // A null date on either bound is written as 0, meaning no bound; set dates use yyyy-MM-dd.
    EXPECT_EQ(TScheduledListRequest({}, {}).ToXmlString(),
              u"<ScheduledSmsListRequest>\r\n<FromDate>0</FromDate>\r\n<ToDate>0</ToDate>\r\n"
              u"</ScheduledSmsListRequest>"_s);
    EXPECT_EQ(TScheduledListRequest(QDate(2026, 1, 2), QDate(2026, 2, 3)).ToXmlString(),
              u"<ScheduledSmsListRequest>\r\n<FromDate>2026-01-02</FromDate>\r\n<ToDate>2026-02-03</ToDate>\r\n"
              u"</ScheduledSmsListRequest>"_s);

    EXPECT_EQ(TScheduledSmsCommand::Subject(), u"Scheduled SMS command"_s);
    // The GUID list is copied into GuidList as given, separators and spaces included.
    const QString guids = u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}; {0A1B2C3D-0000-1111-2222-333344445555}"_s;
    EXPECT_EQ(TScheduledSmsCommand(TScheduledCommand::sscRelease, {}, guids).ToXmlString(),
              u"<ScheduledSmsCommand>\r\n<Command>3</Command>\r\n<NewSendDate>0</NewSendDate>\r\n<GuidList>"_s + guids +
                  u"</GuidList>\r\n</ScheduledSmsCommand>"_s);
    // Command 0 with a new send date writes it as yyyy-MM-dd HH:mm, so 9:05 becomes 09:05.
    EXPECT_EQ(TScheduledSmsCommand(TScheduledCommand::sscUnknown, QDateTime(QDate(2026, 12, 24), QTime(9, 5)), u"g"_s)
                  .ToXmlString(),
              u"<ScheduledSmsCommand>\r\n<Command>0</Command>\r\n<NewSendDate>2026-12-24 09:05</NewSendDate>\r\n"
              u"<GuidList>g</GuidList>\r\n</ScheduledSmsCommand>"_s);
}
