#include "common/ui/MessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCommand =
    u"pagora-cli config set --machine MicrosoftAuthority https://login.microsoftonline.com/TENANT"_s;

// What a shown box's text label looks like: each command's line count and
// whether the text fits the label.
struct Seen
{
    bool shown = false;
    bool selectable = false;
    bool fits = false;
    QList<int> commandLines;
};

Seen ShowAndLook(const QString &text)
{
    Seen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen.shown = true;
        if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s)) {
            seen.selectable = label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            QTextDocument document;
            document.setDefaultFont(label->font());
            if (label->textFormat() == Qt::RichText)
                document.setHtml(label->text());
            else
                document.setPlainText(label->text());
            document.setDocumentMargin(0);
            document.setTextWidth(label->contentsRect().width());
            seen.fits = document.idealWidth() <= label->contentsRect().width() + 1;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (block.text().startsWith(u"pagora-cli "_s))
                    seen.commandLines.append(block.layout()->lineCount());
        }
        box->accept();
    });
    poll.start();
    TMessageBox::Warning(nullptr, text);
    return seen;
}

} // namespace

// The commands an administrator is told to type can be copied whole: never
// wrapped inside, each on its own line, the text selectable.
TEST(MessageBox, CommandsStandOnTheirOwnLinesUnwrappedAndSelectable)
{
    const QString text = u"Signing in needs a registration. An administrator sets it with:\r\n"_s + kCommand +
                         u"\r\npagora-cli config set --machine MicrosoftClientId VALUE\r\nSee the guide."_s;
    const Seen seen = ShowAndLook(text);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.selectable);
    EXPECT_TRUE(seen.fits);
    EXPECT_EQ(seen.commandLines, (QList<int>{1, 1}));

    const QString html = TMessageBox::CommandsHtml(text);
    EXPECT_TRUE(html.contains(u"white-space:pre"_s));
    EXPECT_TRUE(html.contains(kCommand.toHtmlEscaped()));
    // A text without a command keeps the plain box.
    EXPECT_TRUE(TMessageBox::CommandsHtml(u"Please sign in to Microsoft 365."_s).isEmpty());
}
