#include "settings/ExchangeUrlCompletion.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types `typed` one character at a time at the end of the edit, applying
// each completion as the window does (a selection is replaced by the next
// character). Returns the final completion.
TExchangeUrlCompletion::Result Type(const QString &typed, QString start = {})
{
    TExchangeUrlCompletion::Result last;
    last.Text = start;
    for (const QChar c : typed) {
        QString text = last.Text;
        if (last.SelectionLength > 0)
            text.truncate(last.SelectionStart);
        const QString previous = last.Text;
        text += c;
        last = TExchangeUrlCompletion::Complete(previous, text);
        // Completing the completed text again changes nothing.
        EXPECT_FALSE(TExchangeUrlCompletion::Complete(last.Text, last.Text).Changed) << last.Text.toStdString();
    }
    return last;
}

} // namespace

TEST(ExchangeUrlCompletion, SchemeGoesInFrontWhenTheHostGetsADot)
{
    EXPECT_FALSE(Type(u"mail"_s).Changed);
    const auto dotted = Type(u"mail."_s);
    EXPECT_TRUE(dotted.Changed);
    EXPECT_EQ(dotted.Text, u"https://mail."_s);
    EXPECT_EQ(dotted.SelectionLength, 0);

    EXPECT_EQ(Type(u"mail.example.com"_s).Text, u"https://mail.example.com"_s);
}

TEST(ExchangeUrlCompletion, ServicePathFollowsTheSlashSelected)
{
    const auto completed = Type(u"mail.example.com/"_s);
    EXPECT_EQ(completed.Text, u"https://mail.example.com/EWS/Exchange.asmx"_s);
    EXPECT_EQ(completed.SelectionStart, 25);
    EXPECT_EQ(completed.SelectionLength, 17);
    EXPECT_EQ(completed.Text.mid(completed.SelectionStart, completed.SelectionLength), u"EWS/Exchange.asmx"_s);

    // Typing on replaces the selected ending.
    EXPECT_EQ(Type(u"mail.example.com/owa"_s).Text, u"https://mail.example.com/owa"_s);
}

TEST(ExchangeUrlCompletion, TypedSchemeIsKept)
{
    for (const QString &scheme : {u"http://"_s, u"HTTP://"_s, u"https://"_s}) {
        EXPECT_EQ(Type(scheme + u"mail.example.com/"_s).Text, scheme + u"mail.example.com/EWS/Exchange.asmx"_s);
    }
    // A scheme being typed is no host.
    for (const QString &partial : {u"h"_s, u"http"_s, u"https"_s, u"https:"_s, u"https:/"_s, u"https://"_s})
        EXPECT_EQ(Type(partial).Text, partial);
}

TEST(ExchangeUrlCompletion, NothingWhenThePathIsNotBareOrTheTextShrinks)
{
    EXPECT_FALSE(TExchangeUrlCompletion::Complete(u"x"_s, u"https://mail.example.com/EWS/"_s).Changed);
    EXPECT_FALSE(TExchangeUrlCompletion::Complete({}, u"mail.example.com:443/x"_s).Changed);
    EXPECT_FALSE(TExchangeUrlCompletion::Complete({}, QString()).Changed);
    // Backspace over the selected ending takes the completion back.
    EXPECT_FALSE(TExchangeUrlCompletion::Complete(u"https://mail.example.com/EWS/Exchange.asmx"_s,
                                                  u"https://mail.example.com/"_s)
                     .Changed);
    // A pasted address is completed at once.
    EXPECT_EQ(TExchangeUrlCompletion::Complete({}, u"user@mail.example.com:8443/"_s).Text,
              u"https://user@mail.example.com:8443/EWS/Exchange.asmx"_s);
}
