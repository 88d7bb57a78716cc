#pragma once

#include <QString>

#include <optional>

// Mail addresses as a mail server takes them: the check of one address and
// the split of a "Name <address>" text into its name and address.

// Whether `text` is exactly one mailbox address as a mail server accepts it:
// a local part of dot-separated atoms (letters, digits and
// !#$%&'*+-/=?^_`{|}~) or a quoted string, at most 64 characters; "@"; a
// domain of at least two dot-separated labels (letters, digits, inner
// hyphens; at most 63 characters each, 255 in all) whose last label is not
// a number. No blanks around it; ASCII only.
bool IsMailboxAddress(const QString &text);

struct TNamedAddress
{
    QString Name; // the display name, quotes and backslash escapes removed; may be empty
    QString Address;
};

// A text ending in "<address>" (blanks around allowed): the name before it
// and the address. A name written in double quotes loses them, and its
// backslash escapes (\" and \\) are undone once. Nothing when the text does
// not end in a bracketed address that passes IsMailboxAddress.
std::optional<TNamedAddress> SplitNamedAddress(const QString &text);

// The address a setting should hold: the address of a "Name <address>" text,
// otherwise the text without surrounding blanks.
QString AddressOnly(const QString &text);
