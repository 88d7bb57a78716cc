/*
 * The print module's exported entry asks for a printer through the print dialog, or writes a PDF
 * when the request names a file. It then passes the text to TMessagePrinter and reports the
 * outcome.
 */
#include "common/Pagora.h"
#include "print/PrintEntry.h"
#include "print/ui/MessagePrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" Q_DECL_EXPORT TPrintOutcome PagoraPrintMessage(const TPrintRequest *request, QString *reason)
{
    QPrinter printer(QPrinter::HighResolution);
    if (request->PdfFile.isEmpty()) {
        QPrintDialog dialog(&printer, request->Parent);
        if (dialog.exec() != QDialog::Accepted)
            return TPrintOutcome::Cancelled;
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(request->PdfFile);
    }
    if (TMessagePrinter::Print(printer, request->Text) == 0) {
        *reason = Pagora::tr("The printer could not start.");
        return TPrintOutcome::Failed;
    }
    return TPrintOutcome::Printed;
}

// The build fails if the exported function's type drifts from TPrintMessageFunction.
static_assert(std::is_same_v<decltype(PagoraPrintMessage), TPrintMessageFunction>);
