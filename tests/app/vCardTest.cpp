/*
 * Checks that TvCard::LoadFromFile keeps the card from its begin line to its end line as the text,
 * dropping blank lines and spaces around it and decoding UTF-8 or Latin-1 bytes. It also checks
 * that an incomplete, unterminated or oversized file fails with "Wrong file format." and a missing
 * file with "File doesn't exist."
 */
#include "app/vCard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Truncates card.vcf, so each call replaces the card from the previous call; a failed open only
// marks the test failed and the path is still returned.
QString Write(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(u"card.vcf"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

} // namespace

TEST(vCard, TakesTheWholeCardAsTheText)
{
    // Several numbers, a folded line, a UTF-8 name; blanks around the card go.
    const QByteArray card = "BEGIN:VCARD\r\n"
                            "VERSION:3.0\r\n"
                            "FN:J\xC3\xBCrgen M\xC3\xBCller\r\n"
                            "TEL;TYPE=CELL:+49 170 1234567\r\n"
                            "TEL;TYPE=WORK:+49 30 987654\r\n"
                            "NOTE:A note that goes on \r\n"
                            " past the folding point\r\n"
                            "END:VCARD";
    QTemporaryDir dir;
    TvCard vcard;
    // The folded NOTE line must come back folded, because the text is compared byte for byte with
    // the card.
    ASSERT_TRUE(vcard.LoadFromFile(Write(dir, "\r\n\r\n" + card + " \r\n\r\n")));
    EXPECT_EQ(vcard.Text(), QString::fromUtf8(card));
    EXPECT_TRUE(vcard.Text().contains(u"Jürgen Müller"_s));

    // Lower-case begin and end lines, LF only, Latin-1.
    ASSERT_TRUE(vcard.LoadFromFile(Write(dir, "begin:vcard\nFN:J\xFCrgen\nend:vcard \n")));
    // The lone 0xFC byte is not valid UTF-8, so the expected "Jürgen" shows the Latin-1 fallback;
    // the LF line ends stay, and the trailing space and LF go.
    EXPECT_EQ(vcard.Text(), u"begin:vcard\nFN:Jürgen\nend:vcard"_s);
}

TEST(vCard, RefusesWhatIsNoCard)
{
    QTemporaryDir dir;
    const QString wrong = u"Wrong file format."_s;
    const QByteArray notCards[] = {
        "BEGIN:VCARD\r\nFN:Anna\r\n",
        "FN:Anna\r\nEND:VCARD\r\n",
        // END:VCARD folded into the line before is no end line.
        "BEGIN:VCARD\r\nNOTE:x\r\n END:VCARD\r\n",
        "just some text",
        QByteArray(TvCard::MaxFileSize + 1, 'x'),
    };
    for (const QByteArray &bytes : notCards) {
        // A fresh object for each case, so LastError can only come from this load.
        TvCard vcard;
        EXPECT_FALSE(vcard.LoadFromFile(Write(dir, bytes))) << bytes.left(40).toStdString();
        EXPECT_EQ(vcard.LastError(), wrong);
    }
    TvCard vcard;
    EXPECT_FALSE(vcard.LoadFromFile(dir.filePath(u"missing.vcf"_s)));
    EXPECT_EQ(vcard.LastError(), u"File doesn't exist."_s);
}
