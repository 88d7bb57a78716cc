#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's browser while it lives: QDesktopServices
// hands it every http and https address, which it records and, when Play is
// set, requests like a browser (following redirects, see PlayBrowser).
class BrowserStandIn : public QObject
{
    Q_OBJECT

public:
    BrowserStandIn();
    ~BrowserStandIn() override;

    bool Play = true;
    QStringList Opened;
    int LastStatus = -1;

public Q_SLOTS:
    void open(const QUrl &url);
};
