#pragma once

#include <QString>

// Why `text` is not one mailbox address as IsMailboxAddress takes it, as
// the end of a sentence ("the part after @ is missing"), translated; empty
// when it is one. A "Name <address>" text is judged by its address.
QString MailboxAddressProblem(const QString &text);
