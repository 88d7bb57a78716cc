#pragma once

#include <QDialog>

class QLabel;

// The About window: borderless, 600 by 400, centred on its owner, with the
// program's version and the maker's notice with the current year. A click
// anywhere or any key closes it.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *UVersion = nullptr;
    QLabel *UCopyright = nullptr;
};
