/*
 * Builds a status bar of four text panels and a hidden tool button, then fills them from the
 * composition's counts. ShowCounts writes the billed messages and characters into panels 1 and 2
 * and, unless a send is running, the segment description into panel 4. ShowSendProgress takes
 * panel 4 over during a send and hands it back through ShowSegments once done reaches total.
 * Panels 1 to 3 go through SetPanelText, which sizes each panel to its text, so Remeasure clears
 * them to make the next call measure again.
 */
#include "app/ui/CompositionStatusBar.h"

#include "app/Composition.h"
#include "common/Pagora.h"
#include "common/ui/ElidedLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

TCompositionStatusBar::TCompositionStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(u"UStatusBar"_s);
    setSizeGripEnabled(true);
    // Texts shown until the first ShowCounts and ShowProvider; the fourth panel starts empty.
    const QString designTexts[] = {u"1 Msg "_s, u"0/160  "_s, u"Unknown email provider"_s, QString()};
    for (int i = 0; i < 4; ++i) {
        // Panel 4 names characters of the user's text: a long list ends in
        // "…" (whole in the tool tip) rather than widen the window.
        QLabel *panel = i == 3 ? new TElidedLabel(this) : new QLabel(this);
        panel->setText(designTexts[i]);
        panel->setObjectName(u"UStatusPanel%1"_s.arg(i + 1));
        // Only panel 4 gets stretch 1, so it takes whatever width the fixed-width panels leave.
        addWidget(panel, i == 3 ? 1 : 0);
        fPanels.append(panel);
    }
    fGsmReplace = new QToolButton(this);
    fGsmReplace->setObjectName(u"UbtnGsmReplace"_s);
    fGsmReplace->setAutoRaise(true);
    fGsmReplace->setVisible(false);
    addPermanentWidget(fGsmReplace);
    // A click is passed straight on as GsmReplacementRequested; the receiver decides what to
    // replace.
    connect(fGsmReplace, &QToolButton::clicked, this, &TCompositionStatusBar::GsmReplacementRequested);
}

void TCompositionStatusBar::ShowCounts(const TCompositionCounts &counts, bool sending)
{
    const TSMSMessage &message = counts.Billed;
    // With CountSMS 2 the text becomes " 2 Msg ", because the translated word carries its own
    // spaces.
    SetPanelText(0, u" %1%2"_s.arg(QString::number(message.CountSMS()), Pagora::tr(" Msg ")));
    SetPanelText(1,
                 u" %1/%2 "_s.arg(QString::number(message.CountChars()), QString::number(message.MaxCharsInMessage())));
    if (!sending)
        ShowSegments(counts);
}

void TCompositionStatusBar::ShowProvider(const QString &text)
{
    SetPanelText(2, text);
}

void TCompositionStatusBar::ShowSendProgress(int done, int total, const TCompositionCounts &counts)
{
    // done >= total also covers a total of zero: then no progress text appears and panel 4 shows
    // the segments again.
    if (done >= total) {
        ShowSegments(counts);
        return;
    }
    fGsmReplace->setVisible(false);
    fPanels[3]->setToolTip(QString());
    // done counts finished requests, so the one under way is done + 1: with done 0 and total 3 the
    // panel reads "Sending 1 of 3...".
    fPanels[3]->setText(
        u" %1 "_s.arg(Pagora::tr("Sending %1 of %2...").arg(QString::number(done + 1), QString::number(total))));
}

void TCompositionStatusBar::Translate()
{
    fGsmReplace->setText(Pagora::tr("Use GSM-7"));
    fGsmReplace->setToolTip(
        Pagora::tr("Replaces typographic quotes, dashes, the ellipsis and non-breaking spaces, which need UCS-2"));
}

void TCompositionStatusBar::Remeasure()
{
    // SetPanelText measures only a changed text.
    for (QLabel *panel : std::as_const(fPanels))
        panel->clear();
}

void TCompositionStatusBar::ShowSegments(const TCompositionCounts &counts)
{
    const QString description = TSegmentCounter::Describe(counts.Segments);
    fPanels[3]->setText(u" %1 "_s.arg(description));
    fPanels[3]->setToolTip(description);
    // The button shows only while the counts offer a replacement; ShowSendProgress hides it for
    // the length of a send.
    fGsmReplace->setVisible(counts.OffersGsmReplacement);
}

void TCompositionStatusBar::SetPanelText(int index, const QString &text)
{
    QLabel *panel = fPanels[index];
    // Typing mostly leaves a panel as it was: no new text, no new width.
    if (panel->text() == text)
        return;
    panel->setText(text);
    // The width is the text's advance plus 20 pixels, so a text 60 pixels wide gets a panel 80
    // pixels wide.
    panel->setFixedWidth(QFontMetrics(panel->font()).horizontalAdvance(text) + 20);
}
