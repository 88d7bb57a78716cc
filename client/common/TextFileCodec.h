#pragma once

#include <QByteArray>
#include <QString>

// Text files that Pagora reads (CSV, vCards): UTF-8, with or without a
// byte-order mark; files that are not valid UTF-8 were written by programs
// that use the 8-bit code page and are read as Latin-1, so that no byte is
// lost or turned into a replacement character.
class TTextFileCodec
{
public:
    TTextFileCodec() = delete;

    static QString Decode(const QByteArray &bytes);
};
