#pragma once

#include "providers/MailConnection.h"

#include <QStringList>
#include <QTextStream>

// "pagora-cli contacts": the configured provider's address books, for
// administrators checking a configuration and for scripts.
//   contacts books                         one book name a line
//   contacts list BOOK                     the book's contacts
//   contacts search TEXT [--book BOOK ...] contacts whose name begins with
//                                          TEXT, in the given books (default:
//                                          the AddressBooks setting)
// A contact line: display name, e-mail, then "kind=number" for each number
// that can receive an SMS, separated by tabs. Exit codes: 0 done; 1 the
// provider failed or has no address books (its message on `err`); 2 usage.
// `connection` replaces the configured provider (tests).
int RunContactsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                       TMailConnectionPtr connection = nullptr);
