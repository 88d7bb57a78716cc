// The command line the add-in writes: any arguments parse.
#include "FuzzInput.h"

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    QStringList arguments;
    // Empty input gives no arguments, where splitting would give one empty argument.
    if (!input.Bytes().isEmpty()) {
        for (const QByteArray &argument : input.Bytes().split('\0'))
            arguments.append(QString::fromUtf8(argument));
    }
    const TCommandLine line = TCommandLine::Parse(arguments);
    // Results are discarded; the calls only exercise the parsed line.
    line.RecipientsText();
    line.MessageText();
    return 0;
}
