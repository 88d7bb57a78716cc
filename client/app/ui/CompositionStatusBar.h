#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;
class QToolButton;
struct TCompositionCounts;

// The composition window's status bar: messages and characters as the
// gateway bills them, the provider and its state, and the segments as a
// handset counts them (or the progress of a send), with the button that
// replaces typographic characters.
class TCompositionStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TCompositionStatusBar(QWidget *parent = nullptr);

    // Panels 1 and 2, and panel 4 unless a send shows its progress there.
    void ShowCounts(const TCompositionCounts &counts, bool sending);
    void ShowProvider(const QString &text);
    // `done` of `total` requests; at the end panel 4 shows `counts` again.
    void ShowSendProgress(int done, int total, const TCompositionCounts &counts);
    void Translate();
    // After a font change: the same texts need other widths.
    void Remeasure();

Q_SIGNALS:
    void GsmReplacementRequested();

private:
    void ShowSegments(const TCompositionCounts &counts);
    void SetPanelText(int index, const QString &text);

    QList<QLabel *> fPanels;
    QToolButton *fGsmReplace = nullptr;
};
