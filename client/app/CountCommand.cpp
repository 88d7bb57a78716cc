/*
 * Runs the count subcommand. The text comes from --text, or from the input stream when the value
 * is "-". Its line breaks are converted to CR LF, and the segment counter's encoding, segment
 * count, unit count and UCS-2 culprits are printed as name=value lines. Any other option, a
 * missing value or no --text at all is a usage error with exit code 2.
 */
#include "app/CountCommand.h"

#include "app/SegmentCounter.h"
#include "common/LineBreaks.h"
#include "common/Pagora.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kCounted = 0;
constexpr int kBadOptions = 2;

QString Usage()
{
    return Pagora::tr("Usage: pagora-cli count --text TEXT\n"
                      "Prints the encoding, the SMS segments and the characters that force UCS-2.\n"
                      "\"--text -\" reads the text from standard input.");
}

} // namespace

int RunCountCommand(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err)
{
    // --help anywhere in the arguments wins, even next to unknown options.
    if (arguments.contains("--help"_L1)) {
        out << Usage() << Qt::endl;
        return kCounted;
    }
    std::optional<QString> text;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option != "--text"_L1) {
            err << Pagora::tr("Unknown option \"%1\".").arg(option) << Qt::endl << Usage() << Qt::endl;
            return kBadOptions;
        }
        if (i + 1 >= arguments.size()) {
            err << Pagora::tr("The option %1 needs a value.").arg(option) << Qt::endl << Usage() << Qt::endl;
            return kBadOptions;
        }
        // Repeated --text options are accepted, and the last one wins.
        QString value = arguments[++i];
        if (value == "-"_L1) {
            value = in.readAll();
            // As "pagora-cli send": the final line break of a pipe is not part of the SMS.
            if (value.endsWith(u'\n'))
                value.chop(value.endsWith("\r\n"_L1) ? 2 : 1);
        }
        text = value;
    }
    if (!text) {
        err << Usage() << Qt::endl;
        return kBadOptions;
    }

    // Counted as the gateway receives it: line breaks as CR LF.
    const TSegmentCount count = TSegmentCounter::Count(ToCrLf(*text));
    QStringList culprits;
    for (const QString &culprit : count.Culprits)
        culprits.append(TSegmentCounter::ShowCulprit(culprit));
    out << "encoding=" << TSegmentCounter::EncodingName(count.Encoding) << Qt::endl
        << "segments=" << count.Segments << Qt::endl
        << "units=" << count.Units << Qt::endl
        << "ucs2-because-of=" << culprits.join(u' ') << Qt::endl;
    return kCounted;
}
