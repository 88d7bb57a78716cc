#pragma once

#include <QString>

class QWidget;

// The one call between the program and its print module (pagora-print.so).
// Both are built together from these sources, so Qt types pass as they are.

enum class TPrintOutcome : int {
    Printed,
    Cancelled,
    Failed,
};

struct TPrintRequest
{
    QWidget *Parent = nullptr;
    QString Text;
    // Empty: the user picks the printer in the print dialog. A file name: the
    // text goes straight to that PDF file, without a dialog.
    QString PdfFile{};
};

extern "C" {
// Prints the request's text; `reason` is the user's message when it fails.
using TPrintMessageFunction = TPrintOutcome(const TPrintRequest *request, QString *reason);
}

// The module's exported name of that function.
inline constexpr char kPrintMessageEntry[] = "PagoraPrintMessage";
