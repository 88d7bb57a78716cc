/*
 * Decodes bytes as UTF-8 after dropping a leading byte-order mark. If UTF-8 reports an error, the
 * same bytes are read as Latin-1.
 */
#include "common/TextFileCodec.h"

#include <QStringDecoder>

QString TTextFileCodec::Decode(const QByteArray &bytes)
{
    static constexpr char kBom[] = "\xEF\xBB\xBF";
    const QByteArrayView body = bytes.startsWith(kBom) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    // Stateless makes an incomplete sequence at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(body);
}
