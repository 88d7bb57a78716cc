#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class TDBConnection;
class TProviderSession;

// Every window a user can reach, made as its opener makes it, for tests that
// look at all of them (texts in three languages, screen reader names) and for
// the screenshots. Windows that wait for a provider get a session whose
// connections are fakes.
struct TWindowMaker
{
    QString Name;
    std::function<std::unique_ptr<QWidget>(TProviderSession &, TDBConnection &, const QString &folder)> Make;
};

QList<TWindowMaker> AllWindows();
