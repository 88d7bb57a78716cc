#pragma once

#include <QLabel>

// A one-line label that, when its text does not fit, ends it with "…"
// instead of cutting it off unmarked. text() stays the whole text, so screen
// readers and tool tips get all of it.
class TElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget *parent = nullptr);

    // Whether the text is shown shortened at the current width.
    bool IsElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString ShownText() const;
};
