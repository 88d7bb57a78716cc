#pragma once

#include "support/EwsAnswers.h"
#include "support/FakeEwsServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace EwsMailbox {

// The first group of `pattern` in a request, its entities decoded as the
// server does; empty when it does not match.
QString Captured(const QString &pattern, const QByteArray &text);

// A mailbox served page by page the way Exchange does: folders found by
// FindFolder (with the name condition when asked), contacts listed by
// FindItem 100 a page (with the prefix condition when asked) and detailed by
// GetItem.
class Mailbox
{
public:
    void Install(FakeEwsServer &server);
    void AddFolder(const EwsAnswers::Folder &folder, const QList<EwsAnswers::Contact> &contacts = {});

    int FolderPageSize = 100;
    // FindItem pages from this offset on trickle in without end (a slow
    // link); -1: none.
    std::atomic<int> SlowFromOffset = -1;
    // The item search of this folder (by id) fails with ErrorAccessDenied.
    void FailFolder(const QString &folderId, bool fail = true);

private:
    FakeEwsServer::Reply FindFolder(const FakeEwsServer::Request &request);
    FakeEwsServer::Reply FindItem(const FakeEwsServer::Request &request);
    FakeEwsServer::Reply GetItem(const FakeEwsServer::Request &request);

    std::mutex fMutex;
    QList<EwsAnswers::Folder> fFolders;
    QMap<QString, QList<EwsAnswers::Contact>> fContacts;
    QMap<QString, QString> fFolderOf; // contact id -> folder id
    QStringList fFailing;
};

} // namespace EwsMailbox
