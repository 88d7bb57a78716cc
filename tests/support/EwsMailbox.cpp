/*
 * Keeps an in-memory mailbox of contact folders behind a mutex and answers FindFolder, FindItem
 * and GetItem for a FakeEwsServer once Install has registered them. AddFolder fills the folder
 * list, each folder's contacts and the contact-to-folder index that GetItem uses. FailFolder marks
 * folders whose FindItem answers with an access error. The Find answers are paged by the Offset in
 * the request, and FindItem can be slowed from a chosen offset through SlowFromOffset.
 */
#include "support/EwsMailbox.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace EwsMailbox {

using EwsAnswers::Contact;
using EwsAnswers::Folder;
using Request = FakeEwsServer::Request;

// Returns the first capture group with five entities turned back into characters; no match gives
// an empty string, which the callers treat as no filter.
QString Captured(const QString &pattern, const QByteArray &text)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(QString::fromUtf8(text));
    if (!match.hasMatch())
        return {};
    QString value = match.captured(1);
    value.replace(u"&quot;"_s, u"\""_s)
        .replace(u"&#039;"_s, u"'"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&amp;"_s, u"&"_s);
    return value;
}

void Mailbox::Install(FakeEwsServer &server)
{
    // Each handler captures this, so the mailbox must stay alive as long as the server may call
    // it.
    server.On(u"FindFolder"_s, [this](const Request &request) { return FindFolder(request); });
    server.On(u"FindItem"_s, [this](const Request &request) { return FindItem(request); });
    server.On(u"GetItem"_s, [this](const Request &request) { return GetItem(request); });
}

void Mailbox::AddFolder(const Folder &folder, const QList<Contact> &contacts)
{
    const std::lock_guard lock(fMutex);
    fFolders.append(folder);
    fContacts.insert(folder.Id, contacts);
    for (const Contact &contact : contacts)
        fFolderOf.insert(contact.Id, folder.Id);
}

void Mailbox::FailFolder(const QString &folderId, bool fail)
{
    const std::lock_guard lock(fMutex);
    // Removing first means a folder id is listed at most once, however often it is failed.
    fFailing.removeAll(folderId);
    if (fail)
        fFailing.append(folderId);
}

FakeEwsServer::Reply Mailbox::FindFolder(const FakeEwsServer::Request &request)
{
    const std::lock_guard lock(fMutex);
    const QString name = Captured(u"folder:DisplayName\" /><t:Constant Value=\"([^\"]*)\""_s, request.Body);
    QList<Folder> matching;
    for (const Folder &folder : fFolders) {
        // An empty name, meaning the request had no restriction, matches every folder; otherwise
        // names compare case-insensitively.
        if (name.isEmpty() || folder.DisplayName.compare(name, Qt::CaseInsensitive) == 0)
            matching.append(folder);
    }
    const int offset = EwsAnswers::RequestedOffset(request.Body);
    const QList<Folder> page = matching.mid(offset, FolderPageSize);
    // next is the offset plus the page length, and the page is marked last once next reaches the
    // number of matches.
    const int next = offset + static_cast<int>(page.size());
    return FakeEwsServer::Xml(
        EwsAnswers::FindFolderPage(page, next, static_cast<int>(matching.size()), next >= matching.size()));
}

FakeEwsServer::Reply Mailbox::FindItem(const FakeEwsServer::Request &request)
{
    const std::lock_guard lock(fMutex);
    const QString folderId = Captured(u"<m:ParentFolderIds><t:FolderId Id=\"([^\"]*)\""_s, request.Body);
    // The failing check comes first, so a failed folder answers with access denied even if it is
    // unknown.
    if (fFailing.contains(folderId))
        return FakeEwsServer::Xml(EwsAnswers::Error(u"FindItem"_s, u"ErrorAccessDenied"_s,
                                                    u"Access is denied. Check credentials and try again."_s));
    if (!fContacts.contains(folderId))
        return FakeEwsServer::Xml(EwsAnswers::Error(u"FindItem"_s, u"ErrorFolderNotFound"_s,
                                                    u"The specified folder could not be found in the store."_s));
    const QString prefix =
        Captured(u"contacts:DisplayName\" /><t:Constant Value=\"([^\"]*)\""_s, request.Body).toLower();
    QList<Contact> matching;
    for (const Contact &contact : fContacts.value(folderId)) {
        // Matching is by word prefix, case-insensitive. For example, "00" matches "Contact 007"
        // through its second word.
        const QStringList words = contact.DisplayName.toLower().split(u' ');
        if (prefix.isEmpty() ||
            std::any_of(words.begin(), words.end(), [&](const QString &word) { return word.startsWith(prefix); }))
            matching.append(contact);
    }
    const int offset = EwsAnswers::RequestedOffset(request.Body);
    // For example, 250 matches at offset 200 give 50 contacts, next 250 and last true.
    const QList<Contact> page = matching.mid(offset, 100);
    const int next = offset + static_cast<int>(page.size());
    FakeEwsServer::Reply reply = FakeEwsServer::Xml(
        EwsAnswers::FindItemPage(page, next, static_cast<int>(matching.size()), next >= matching.size()));
    const int slow = SlowFromOffset.load();
    // A negative SlowFromOffset turns slowing off; otherwise every page starting at or after it is
    // sent with TrickleMs 200.
    if (slow >= 0 && offset >= slow)
        reply.TrickleMs = 200;
    return reply;
}

FakeEwsServer::Reply Mailbox::GetItem(const FakeEwsServer::Request &request)
{
    const std::lock_guard lock(fMutex);
    QList<Contact> found;
    for (const QString &id : EwsAnswers::RequestedItemIds(request.Body)) {
        // Each id is looked up through its folder. A requested id named twice returns its contact
        // twice.
        for (const Contact &contact : fContacts.value(fFolderOf.value(id))) {
            if (contact.Id == id)
                found.append(contact);
        }
    }
    return FakeEwsServer::Xml(EwsAnswers::GetItemContacts(found));
}

} // namespace EwsMailbox
