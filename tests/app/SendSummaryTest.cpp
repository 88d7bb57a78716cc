/*
 * Checks the send summary built from recipient strings that a small dial plan has resolved.
 * Numbers() parses and resolves a string, and TSendSummary works only on that resolved list. From
 * it the summary counts recipients, segments and total SMS, lists entries without a usable number,
 * and groups entries that reach the same handset by their number key. The static
 * WithoutSameHandsets and RecipientsText work on such lists directly. The second test pins down
 * when a send must be confirmed.
 */
#include "app/SendSummary.h"
#include "dialplan/DialPlanManager.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// National mobile numbers become international: 0171... -> +49171...
TDialPlanManager GermanPlan()
{
    // The index in the first pattern counts from one: deleting one character there turns
    // 01711234567 into 1711234567. The pattern is not final, so the final second pattern then
    // prefixes it with +49, giving the +491711234567 checked below.
    TDialPlanManager plan;
    plan.LoadFromXmlText("<DialPlan><DialPattern Final=\"0\" Enabled=\"1\"><PatternString>01.</PatternString>"
                         "<Rule Type=\"delete\"><Index>1</Index><Count>1</Count></Rule></DialPattern>"
                         "<DialPattern Final=\"1\" Enabled=\"1\"><PatternString>1.</PatternString>"
                         "<Rule Type=\"prefix\"><String>+49</String></Rule></DialPattern></DialPlan>");
    return plan;
}

QList<TRecipientAddress> Numbers(const QString &recipients)
{
    // The parse resolves each entry through the plan; the EXPECT in this helper records a failure
    // but still returns the list.
    const TResolveAddressString parsed(recipients, GermanPlan());
    EXPECT_TRUE(parsed.IsCorrectAddresses());
    // Both spellings of the first handset survive here (four entries come back), so merging them
    // is left to the summary.
    return parsed.UniqueAddresses();
}

} // namespace

// The national spelling meets the international one only after the dial
// plan, and "0049" meets "+49" only by the number key; the summary names the
// entries as they were written.
TEST(SendSummary, FindsTheSameHandsetThroughTheDialPlan)
{
    // Four entries: two spellings of one handset, a second handset and "00", which has no usable
    // number.
    const QList<TRecipientAddress> numbers = Numbers(u"Ann <0171 1234567>; 0049171/1234567; Bob <0172 7654321>; 00"_s);
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers[0].Number, u"+491711234567"_s);

    // 161 GSM-7 characters are one more than a single SMS holds, so each recipient needs 2
    // segments, and 4 recipients × 2 gives 8.
    const TSendSummary summary(numbers, QString(161, u'a'));
    EXPECT_TRUE(summary.NeedsConfirmation());
    EXPECT_EQ(summary.Recipients(), 4);
    EXPECT_EQ(summary.Segments().Segments, 2);
    EXPECT_EQ(summary.TotalSMS(), 8);
    ASSERT_EQ(summary.Unusable().size(), 1);
    EXPECT_EQ(summary.Unusable()[0].Number, u"00"_s);
    ASSERT_EQ(summary.SameHandsets().size(), 1);
    // The key is the digits without the plus: "+491711234567" and "0049171/1234567" both reduce to
    // 491711234567.
    EXPECT_EQ(summary.SameHandsets()[0].Key, u"491711234567"_s);
    // One entry is surplus, so the text offers 3 × 2 = 6 instead of 8.
    EXPECT_EQ(summary.Duplicates(), 1);
    EXPECT_EQ(summary.Text(), u"Recipients: 4\r\n"
                              "Segments per SMS: 2 (GSM-7)\r\n"
                              "SMS in all: 4 × 2 = 8\r\n"
                              "Recipients without a usable number: 00\r\n"
                              "The same handset more than once:\r\n"
                              "    Ann <0171 1234567> = 0049171/1234567\r\n"
                              "Without the duplicates: 3 × 2 = 6"_s);

    // The first spelling stays; a number without a key is nobody's duplicate.
    EXPECT_EQ(TSendSummary::WithoutSameHandsets(numbers),
              (QList<TRecipientAddress>{numbers[0], numbers[2], numbers[3]}));
    // Entries with no number key are never merged, even though "00" and "+00" look alike.
    EXPECT_EQ(TSendSummary::WithoutSameHandsets({{u"00"_s, {}}, {u"+00"_s, {}}}).size(), 2);
    // What the history keeps after removing them: the entries as written.
    EXPECT_EQ(TSendSummary::RecipientsText(TSendSummary::WithoutSameHandsets(numbers)),
              u"Ann <0171 1234567>; Bob <0172 7654321>; 00"_s);
}

// Only a single usable recipient goes without confirmation; a second recipient or an unusable
// number makes the summary ask.
TEST(SendSummary, AsksOnlyForABatchOrAnUnusableNumber)
{
    const struct
    {
        QString recipients;
        bool asks;
    } cases[] = {
        {u"0171 1234567"_s, false},
        {u"Ann <0171 1234567>"_s, false},
        {u"0171 1234567; 0172 7654321"_s, true},
        {u"+00"_s, true},
    };
    for (const auto &c : cases) {
        // Each failure in this loop then names the recipient string of its case.
        SCOPED_TRACE(qPrintable(c.recipients));
        EXPECT_EQ(TSendSummary(Numbers(c.recipients), u"Hi"_s).NeedsConfirmation(), c.asks);
    }
}
